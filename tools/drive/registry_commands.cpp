/*
 * Reads members and calls operations by name through the engine's reflection. Both commands split
 * a word into type and member, find the member and, unless it is static, take the first live
 * component of that type as its instance. The member is found before a component is looked for, so
 * a misspelt name is told as such even in an empty scene.
 */
#include "drive/registry_commands.h"

#include <fmt/format.h>

#include "engine/base/errors.h"
#include "engine/reflect/type_registry.h"
#include "engine/scene/scene_object.h"

namespace drive {
namespace {

using namespace engine;

// The name points into the command's line, so it must not outlive it.
struct MemberName {
  const Type& type;
  std::string_view name;
};

MemberName ReadMemberName(Arguments& arguments) {
  const std::string_view word = arguments.Word();
  // The last dot splits, so A.B.c is member c of type A.B.
  const std::size_t dot = word.rfind('.');
  if (dot == word.npos) throw ArgumentError(fmt::format("expected Type.member, found \"{}\"", word));
  const Type* type = TypeRegistry::Current().Find(word.substr(0, dot));
  if (!type) throw ArgumentError(fmt::format("unknown type \"{}\"", word.substr(0, dot)));
  return {*type, word.substr(dot + 1)};
}

// Active components are searched first; an inactive one serves only when no active one fits.
Component& FirstLive(const Type& type) {
  for (const Inactive inactive : {Inactive::Skip, Inactive::Include}) {
    for (const Ref<Component>& component : FindObjectsOfType<Component>(inactive)) {
      if (type.Accepts(*component)) return *component;
    }
  }
  throw NullReferenceError(fmt::format("there is no {} in the scene", type.Name()));
}

// A static member gets null and needs no component in the scene.
void* LiveInstance(const Type& type, const Member& member) {
  return member.isStatic ? nullptr : InstanceFor(member, FirstLive(type));
}

}  // namespace

void GetMember(Driver&, Arguments& arguments, Node& answer) {
  const auto [type, name] = ReadMemberName(arguments);
  arguments.End();
  if (const Field* field = type.FindField(name)) {
    answer.Set("value", field->type().Write(field->AddressIn(LiveInstance(type, *field))));
  } else if (const Property* property = type.FindProperty(name)) {
    answer.Set("value", property->Get(LiveInstance(type, *property)).Write());
  } else {
    throw ArgumentError(fmt::format("{} has no field or property \"{}\"", type.Name(), name));
  }
}

void CallOperation(Driver&, Arguments& arguments, Node& answer) {
  const auto [type, name] = ReadMemberName(arguments);
  const std::string_view text = arguments.Rest();
  // The text 1, 2 becomes [1, 2], and no text becomes an empty list. Text that starts with a
  // bracket is taken as the whole list, so a single list argument is written [[1, 2]].
  const Node list = ParseJson(text.starts_with('[') ? std::string(text) : fmt::format("[{}]", text));
  const Operation* operation = type.FindOperation(name, list.Items().size());
  if (!operation) {
    throw ArgumentError(
        fmt::format("{} has no operation \"{}\" with {} arguments", type.Name(), name, list.Items().size()));
  }
  const ReadContext context{.object = operation->isStatic ? nullptr : &FirstLive(type).Owner()};
  const std::vector<Value> values = operation->ReadArguments(list.Items(), context);
  answer.Set("value", operation->Invoke(LiveInstance(type, *operation), values).Write());
}

}  // namespace drive
