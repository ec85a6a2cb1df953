/*
 * Calls members and makes, copies, reads and writes values through run-time descriptions.
 * Instances travel as untyped pointers, and each `Type` expects the address of its own class, so
 * every step to a base or an interface goes through that parent's `convert`, which may change the
 * address. Copying, remapping and writing walk up the bases and hand each field to its own type,
 * while reading looks fields up by name. A type's own function, where it has one, replaces the
 * walk, except in `Remap`.
 */
#include "engine/reflect/type.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/errors.h"
#include "engine/base/text.h"
#include "engine/reflect/value.h"

namespace engine {

Value Operation::Invoke(void* instance, std::span<const Value> arguments) const {
  if (arguments.size() != parameters.size()) {
    throw ArgumentError(fmt::format("{} takes {} arguments, not {}", name, parameters.size(), arguments.size()));
  }
  if (!isStatic && !instance) throw NullReferenceError(fmt::format("{} needs an object", name));

  // The call gets writable addresses, so it works on copies and the caller's arguments stay as
  // they are. The vector is complete before any address is taken, as growing it would move the
  // values.
  std::vector<Value> copies(arguments.begin(), arguments.end());
  std::vector<void*> addresses;
  for (std::size_t i = 0; i < copies.size(); ++i) {
    // Each type has one description, so comparing addresses is enough. Nothing is converted: an
    // integer does not pass for a real.
    if (copies[i].GetType() != &parameters[i]()) {
      throw ArgumentError(fmt::format("argument {} of {} must be a {}", i + 1, name, parameters[i]().Name()));
    }
    addresses.push_back(copies[i].Data());
  }
  Value returned = result ? Value(result()) : Value();
  call(pointer, instance, addresses.data(), returned.Data());
  return returned;
}

std::vector<Value> Operation::ReadArguments(std::span<const Node> nodes, const ReadContext& context) const {
  if (nodes.size() != parameters.size()) {
    throw ArgumentError(fmt::format("{} takes {} arguments, not {}", name, parameters.size(), nodes.size()));
  }
  std::vector<Value> arguments;
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    const Type& type = parameters[i]();
    // Makes an empty value of the parameter's type and reads into it, which gives the exact types
    // that `Invoke` demands. The address is used before the next value can move this one.
    type.Read(arguments.emplace_back(type).Data(), nodes[i], context);
  }
  return arguments;
}

Value Property::Get(void* instance) const { return getter.Invoke(instance, {}); }

void Property::Set(void* instance, const Value& value) const {
  // `Invoke` does not test `call` for null, so a missing setter has to be caught here.
  if (!CanWrite()) throw InvalidOperationError(fmt::format("{} is read-only", name));
  setter.Invoke(instance, {&value, 1});
}

void Value::ThrowNot(const std::type_info& wanted) const {
  throw InvalidCastError(fmt::format("{} is not a {}", _type ? _type->FullName() : "nothing", NameOfClass(wanted)));
}

void* InstanceFor(const Member& member, Object& object) {
  // The cast to `void*` gives the address of the whole object, which its type's description
  // expects; the `Object` part may lie elsewhere in it. The result is null if the type does not
  // derive from the member's owner.
  return object.GetType().CastTo(dynamic_cast<void*>(&object), *member.owner);
}

bool Type::IsA(const Type& other) const {
  // The recursion also covers the interfaces of every base.
  if (this == &other || (Base() && Base()->IsA(other))) return true;
  return std::ranges::any_of(_interfaces, [&](const Parent& parent) { return parent.type().IsA(other); });
}

void* Type::CastTo(void* instance, const Type& other) const {
  if (this == &other) return instance;
  for (const Parent& parent : _interfaces) {
    // Null means only that this branch does not lead to `other`, so the search goes on with the
    // next interface and then the base.
    if (void* cast = parent.type().CastTo(parent.convert(instance), other)) return cast;
  }
  return Base() ? Base()->CastTo(_base.convert(instance), other) : nullptr;
}

// Goes from the type itself up through its bases, so a member hides one of the same name further
// up. Interfaces are not searched. The result points into the description.
template <class M, class Matches>
const M* Type::FindMember(std::vector<M> Type::*members, Matches matches) const {
  for (const Type* type = this; type; type = type->Base()) {
    for (const M& member : type->*members) {
      if (matches(member)) return &member;
    }
  }
  return nullptr;
}

const Field* Type::FindField(std::string_view name) const {
  return FindMember(&Type::_fields, [name](const Field& field) { return field.name == name; });
}

const Property* Type::FindProperty(std::string_view name) const {
  return FindMember(&Type::_properties, [name](const Property& property) { return property.name == name; });
}

const Operation* Type::FindOperation(std::string_view name, std::size_t parameterCount) const {
  return FindMember(&Type::_operations, [&](const Operation& operation) {
    // Of two overloads with equally many parameters, the one described first in the nearest class
    // wins.
    return operation.name == name && operation.parameters.size() == parameterCount;
  });
}

void* Type::Create() const {
  if (!CanCreate()) throw InvalidOperationError(fmt::format("a {} cannot be made without arguments", _fullName));
  void* instance = _functions.create();
  // Set only after `create` has returned, so a constructor cannot count on it.
  if (_functions.toObject) _functions.toObject(instance)->_type = this;
  return instance;
}

std::unique_ptr<Object> Type::CreateObject() const {
  // Checked before `Create`, so that a refusal leaves no instance behind.
  if (!_functions.toObject) throw InvalidCastError(fmt::format("{} is not an engine object", _fullName));
  return std::unique_ptr<Object>(_functions.toObject(Create()));
}

void* Type::CreateAndCast(const Type& other) const {
  // Also checked before anything is made, and it ensures that `CastTo` finds a way.
  if (!IsA(other)) throw InvalidCastError(fmt::format("{} is not a {}", _fullName, other._fullName));
  return CastTo(Create(), other);
}

void Type::Copy(void* to, const void* from) const {
  if (_functions.copy) return _functions.copy(to, from);
  // `convert` and `locate` take writable pointers; the source is only read.
  void* source = const_cast<void*>(from);
  if (Base()) Base()->Copy(_base.convert(to), _base.convert(source));
  for (const Field& field : _fields) field.type().Copy(field.AddressIn(to), field.AddressIn(source));
}

void Type::Remap(void* instance, const CopyMap& copies) const {
  // Unlike in `Copy`, the type's own function does not end the work: the base and the fields
  // follow.
  if (_functions.remap) _functions.remap(instance, copies);
  if (Base()) Base()->Remap(_base.convert(instance), copies);
  for (const Field& field : _fields) field.type().Remap(field.AddressIn(instance), copies);
}

void Type::Read(void* instance, const Node& node, const ReadContext& context) const {
  if (_functions.read) return _functions.read(instance, node, context);
  ReadFields(instance, node, context);
}

void Type::ReadFields(void* instance, const Node& node, const ReadContext& context) const {
  // Only the entries present are read, so other fields keep their values, and a null node changes
  // nothing.
  for (const auto& [name, value] : node.Entries()) ReadEntry(instance, name, value, context);
}

void Type::ReadEntry(void* instance, std::string_view name, const Node& value, const ReadContext& context) const {
  if (const Field* field = FindField(name)) {
    // The field may belong to a base, whose part of the instance can have another address. Fields
    // that are not public are read as well, though `WriteFields` leaves them out.
    field->type().Read(field->AddressIn(CastTo(instance, *field->owner)), value, context);
  } else if (!context.lenient) {
    value.Fail(fmt::format("{} has no field \"{}\"", _name, name));
  }
}

Node Type::Write(const void* instance) const {
  if (_functions.write) return _functions.write(instance);
  Node node = Node::Map();
  WriteFields(instance, node);
  return node;
}

void Type::WriteFields(const void* instance, Node& node) const {
  void* source = const_cast<void*>(instance);
  // Base fields come first in the map. If a class declares a public field named like one of its
  // base's, `Set` replaces the value in the base's place, so the nearest one is written, as
  // `FindField` would choose.
  if (Base()) Base()->WriteFields(_base.convert(source), node);
  for (const Field& field : _fields) {
    if (field.isPublic) node.Set(field.name, field.type().Write(field.AddressIn(source)));
  }
}

}  // namespace engine
