/*
 * Carries text messages from the host into scene objects, and words calls to the host as one line
 * of text. `Send` stamps a message with the current frame number and puts it in a mailbox shared
 * through `Global`. The mailbox's `OnInput` takes out the messages of earlier frames, finds each
 * one's object by name and has `Deliver` invoke the operation on a component.
 */
#include "engine/platform/host.h"

#include <fmt/format.h>

#include <deque>

#include "engine/runtime/engine.h"
#include "engine/runtime/system.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

void Deliver(const HostMessage& message, SceneObject& object) {
  for (const auto& component : object.Components()) {
    // The first component with a fitting operation takes the message; those after it don't see it.
    const Operation* operation = component->GetType().FindOperation(message.method, 1);
    if (!operation) continue;
    operation->Invoke(InstanceFor(*operation, *component), std::array{Value::Of(message.text)});
    return;
  }
  throw HostError("no component takes the host's message " + message.method);
}

struct Mailbox final : System {
  void OnInput() override {
    const std::int64_t frame = Time::FrameCount();
    // Messages are queued in the order of sending, so the loop may stop at the first that is too
    // new. One sent in frame 7 is held back for all of frame 7 and can go out in frame 8. An
    // answer that a handler sends from inside this loop bears the current number, so it can't keep
    // the loop going.
    while (!messages.empty() && messages.front().first < frame) {
      const HostMessage message = std::move(messages.front().second);
      // The message leaves the queue before its delivery, so it is tried once, whether or not its
      // object is found.
      messages.pop_front();
      if (const Ref<SceneObject> object = SceneObject::Find(message.object)) {
        RunGuarded(object, [&] { Deliver(message, *object); });
      } else {
        Log::Warning(fmt::format("The host's message {} found no object named {}", message.method, message.object));
      }
    }
  }

  std::deque<std::pair<std::int64_t, HostMessage>> messages;  ///< With the frame in which each was sent.
};

struct ValueText {
  std::string operator()(std::monostate) const { return "null"; }
  std::string operator()(bool value) const { return value ? "true" : "false"; }
  std::string operator()(std::int32_t value) const { return fmt::format("{}", value); }
  std::string operator()(std::int64_t value) const { return fmt::format("{}L", value); }
  // The `#` keeps the decimal point of a whole number, which tells a double from an integer.
  std::string operator()(double value) const { return fmt::format("{:#}", value); }
  std::string operator()(const std::string& value) const { return ToJson(value); }
  std::string operator()(const std::vector<std::int64_t>& value) const { return ToJson(value); }
  std::string operator()(const HostMap& value) const { return ToJson(value); }
  std::string operator()(const HostObject& value) const { return value.name; }
};

}  // namespace

void Host::Send(HostMessage message) {
  Global<Mailbox>().messages.emplace_back(Time::FrameCount(), std::move(message));
}

Host* CurrentHost() { return Engine::Current().Setup().host.get(); }

std::string FormatHostCall(std::string_view method, const HostArguments& arguments) {
  std::vector<std::string> texts;
  for (const HostValue& argument : arguments) texts.push_back(std::visit(ValueText{}, argument));
  return fmt::format("{}({})", method, fmt::join(texts, ", "));
}

}  // namespace engine
