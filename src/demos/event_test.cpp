/*
 * Shows filtered event delivery: the buttons send a `CustomEvent`, and the listener logs its
 * message only if the filter accepts it.
 */
#include "demos/event_test.h"

#include "framework/core/tools/events/event_dispatcher.h"

namespace {

using namespace Corvana::Services::DevTools::Event;

// Shared by the listener and both senders, which must use the same name to meet.
constexpr char kEventName[] = "trigger";

}  // namespace

void EventTest::OnStart() {
  // The first function handles the event and the second is the filter. The `ComponentListenerRef`
  // has to be on this object when it starts.
  EventDispatcher::Listen<CustomEvent>(
      GetComponent<ComponentListenerRef>(), kEventName,
      [](const CustomEvent& event) { engine::Log::Info(event.Message); },
      [](const CustomEvent& event) { return event.ShouldTrigger; });
}

void ButtonScript::Describe(engine::TypeBuilder<ButtonScript>& type) {
  type.Operation("TriggerAndShouldShow", &ButtonScript::TriggerAndShouldShow)
      .Operation("TriggerAndShouldNotShow", &ButtonScript::TriggerAndShouldNotShow);
}

void ButtonScript::TriggerAndShouldShow() {
  EventDispatcher::Trigger(kEventName, EventTest::CustomEvent{true, "the message should be shown"});
}

void ButtonScript::TriggerAndShouldNotShow() {
  // False in `ShouldTrigger` makes the filter refuse this event, so its message should not appear
  // in the log.
  EventDispatcher::Trigger(kEventName, EventTest::CustomEvent{false, "the message should not be shown"});
}
