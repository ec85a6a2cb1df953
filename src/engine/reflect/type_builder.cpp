/*
 * Fills in a `Type` from facts that the templates have already reduced to plain pointers, getters
 * and flags. The constructor runs first and sets names, kind and functions; the calls that a
 * description makes then append members or replace what it set. The newest field, property or
 * operation is remembered, so that its visibility can still be changed.
 */
#include "engine/reflect/type_builder.h"

#include <fmt/format.h>

#include "engine/base/text.h"

namespace engine {
namespace {

/// Drops the scopes before the class's own name, but not those inside its template arguments.
std::string WithoutScopes(std::string_view fullName) {
  // In "game.Pool<engine.Vec3>" the dot at index 4 moves the start to 5, while the dot inside the
  // brackets is met at depth 1 and ignored, which leaves "Pool<engine.Vec3>".
  std::size_t start = 0;
  int depth = 0;
  for (std::size_t i = 0; i < fullName.size(); ++i) {
    depth += (fullName[i] == '<') - (fullName[i] == '>');
    if (fullName[i] == '.' && depth == 0) start = i + 1;
  }
  return std::string(fullName.substr(start));
}

std::string FullNameOf(const std::type_info& id, Type::Kind kind, TypeGetter element) {
  if (kind == Type::Kind::Text) return "string";
  if (id == typeid(Vec2)) return "engine.Vec2";
  if (id == typeid(Vec3)) return "engine.Vec3";
  if (id == typeid(Vec4)) return "engine.Vec4";
  if (id == typeid(Quat)) return "engine.Quat";
  // Calling the getter describes the element first if nothing has yet, so it must not be null for
  // these two kinds.
  if (kind == Type::Kind::List) return fmt::format("List<{}>", element().FullName());
  if (kind == Type::Kind::Optional) return fmt::format("Optional<{}>", element().FullName());
  return NameOfClass(id);
}

}  // namespace

TypeBuilderBase::TypeBuilderBase(Type& type, const std::type_info& id, Type::Kind kind, TypeGetter element,
                                 const Type::Functions& functions, bool isAbstract, unsigned callbacks)
    : _type(type) {
  type._id = &id;
  type._fullName = FullNameOf(id, kind, element);
  type._name = WithoutScopes(type._fullName);
  type._kind = kind;
  type._element = element;
  type._functions = functions;
  type._isAbstract = isAbstract;
  type._callbacks = callbacks;
}

void TypeBuilderBase::Declare(Member& member, const char* name) {
  member.name = name;
  member.owner = &_type;
  member.isPublic = name[0] != '_';
  _lastMember = &member;
}

void TypeBuilderBase::AddField(const char* name, TypeGetter type, Member::Pointer pointer,
                               void* (*locate)(const Member::Pointer&, void*)) {
  Declare(_type._fields.emplace_back(Field{{}, type, pointer, locate}), name);
}

void TypeBuilderBase::AddProperty(const char* name, Operation getter, Operation setter) {
  Declare(getter, name);
  Declare(setter, name);
  // Keeps just the `Member` part: name, owner and visibility. `Declare` left `_lastMember` aimed
  // at a parameter of this function, so it has to move on to the stored property.
  const Member common = getter;
  _lastMember = &_type._properties.emplace_back(Property{common, getter.result, getter, setter});
}

void TypeBuilderBase::AddOperation(const char* name, Operation operation) {
  Declare(_type._operations.emplace_back(std::move(operation)), name);
}

void TypeBuilderBase::AddEnumerator(const char* name, std::int64_t value) {
  _type._enumerators.push_back({name, value});
}

// Replaces a parent set earlier, which lets a description overrule the default one; interfaces add
// up instead.
void TypeBuilderBase::SetBase(Type::Parent base) { _type._base = base; }
void TypeBuilderBase::AddInterface(Type::Parent interface) { _type._interfaces.push_back(interface); }
void TypeBuilderBase::SetName(const char* name) { _type._name = name; }
void TypeBuilderBase::SetInterface() { _type._isInterface = true; }
void TypeBuilderBase::SetWakeOrder(int order) { _type._wakeOrder = order; }
// A member must have been declared before this, as the pointer starts out null.
void TypeBuilderBase::SetLastMemberPublic(bool isPublic) { _lastMember->isPublic = isPublic; }

}  // namespace engine
