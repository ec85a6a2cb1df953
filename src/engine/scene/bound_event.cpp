/*
 * Turns the text of a data file into calls and makes them when the event fires. `Read` resolves
 * type, operation, arguments and target once, so that `Invoke` looks up no names. `Remap` adjusts
 * the references in targets and arguments after a copy.
 */
#include "engine/scene/bound_event.h"

#include <fmt/format.h>

#include "engine/reflect/type_registry.h"

namespace engine {
namespace {

/// An operation, or a property's setter, with that many parameters.
const Operation* FindCallable(const Type& type, std::string_view name, std::size_t parameterCount) {
  // An operation hides a property of the same name, whose setter is tried only for a single
  // parameter.
  if (const Operation* operation = type.FindOperation(name, parameterCount)) return operation;
  const Property* property = type.FindProperty(name);
  return property && property->CanWrite() && parameterCount == 1 ? &property->setter : nullptr;
}

}  // namespace

void BoundCalls::Invoke(std::span<const Value> arguments) const {
  for (const Call& call : _calls) {
    const Operation& operation = *call.operation;
    if (!operation.isStatic && !call.target) continue;
    // `Read` matched a call's own arguments to the parameters, so differing counts mean it has
    // none and takes the event's. An operation without parameters has 0 on both sides and gets its
    // own empty list.
    const bool passOn = call.arguments.size() != operation.parameters.size();
    operation.Invoke(operation.isStatic ? nullptr : InstanceFor(operation, *call.target.GetObject()),
                     passOn ? arguments : call.arguments);
  }
}

void BoundCalls::Read(const Node& node, const ReadContext& context, std::span<const TypeGetter> eventParameters) {
  _calls.clear();
  // A single call is wrapped so that the loop sees one form.
  const Node list = node.IsList() || node.IsNull() ? node : Node::List({node});
  for (const Node& item : list.Items()) {
    const std::string_view text = (item.IsMap() ? item["call"] : item).AsText();
    // "Hall/Gate:Door.Open" splits at the last colon into the path "Hall/Gate" and the member
    // "Door.Open", then at the last dot into the type "Door" and the name "Open".
    const std::size_t colon = text.rfind(':');
    const std::string_view member = colon == text.npos ? text : text.substr(colon + 1);
    const std::size_t dot = member.rfind('.');
    const Type* type = dot == member.npos ? nullptr : TypeRegistry::Current().Find(member.substr(0, dot));
    if (!type) item.Fail(fmt::format("\"{}\" does not name a known type and an operation", text));

    Call call;
    const std::string_view name = member.substr(dot + 1);
    const Node* arguments = item.Find("args");
    if (arguments) {
      call.operation = FindCallable(*type, name, arguments->Items().size());
    } else {
      call.operation = FindCallable(*type, name, eventParameters.size());
      // The event's arguments are passed on unconverted, so the parameter types must be equal, not
      // just their number. Otherwise an operation without parameters is taken, and the event's
      // arguments are ignored.
      if (!call.operation || !std::ranges::equal(call.operation->parameters, eventParameters)) {
        call.operation = FindCallable(*type, name, 0);
      }
    }
    if (!call.operation) item.Fail(fmt::format("{} has no operation \"{}\" for these arguments", type->Name(), name));
    if (arguments) call.arguments = call.operation->ReadArguments(arguments->Items(), context);
    // A static operation needs no target, so a path written before it is not resolved.
    if (!call.operation->isStatic) {
      Node path(colon == text.npos ? "^" : text.substr(0, colon));
      call.target = detail::ReadRef(*type, path.SetOrigin(item.GetOrigin()), context);
    }
    _calls.push_back(std::move(call));
  }
}

Node BoundCalls::Write() const {
  Node node = Node::List();
  for (const Call& call : _calls) {
    const std::string path = call.target ? call.target.GetObject()->Path() + ':' : "";
    node.Append(fmt::format("{}{}.{}", path, call.operation->owner->Name(), call.operation->name));
  }
  return node;
}

void BoundCalls::Remap(const CopyMap& copies) {
  for (Call& call : _calls) {
    detail::RemapRef(&call.target, copies);
    // Arguments can hold references as well, which would otherwise still point at the objects that
    // were copied.
    for (Value& argument : call.arguments) argument.GetType()->Remap(argument.Data(), copies);
  }
}

}  // namespace engine
