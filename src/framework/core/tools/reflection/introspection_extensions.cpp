/*
 * Reaches an object's members through the description of its type, chosen by flags and name.
 * Listings turn fields and properties into `ClassFieldsData` records, while lookups return
 * pointers to the descriptions themselves. Reads and writes join such a description to the address
 * of the part of the object that owns the member; reads search the bases too, writes do not. Apart
 * from this, a map from names to types, shared under one mutex, lets a record keep its type as
 * text and find it again.
 */
#include "framework/core/tools/reflection/introspection_extensions.h"

#include <mutex>

#include "engine/base/errors.h"
#include "engine/base/global.h"
#include "engine/base/log.h"
#include "engine/reflect/type_registry.h"
#include "engine/scene/component.h"

namespace IntrospectionExtensions {
namespace {

using engine::Field;
using engine::Operation;
using engine::Property;
using engine::Type;
using engine::TypeOf;
using engine::Value;

// A pointer to the `Type` method that lists one sort of member, so that the same templates serve
// fields, properties and operations.
template <class M>
using MemberList = std::span<const M> (Type::*)() const;

// One instance for the program, from `engine::Global`. Touch `typeCache` only with `mutex` held; a
// null entry in it is a name that was searched for and not found.
struct State {
  std::mutex mutex;
  std::unordered_map<std::string, const Type*> typeCache;
};

// With flags 20 (`kInstance | kPublic`) a public instance member passes, but a static one fails,
// as 20 & 8 is 0. `kInstance` alone passes nothing.
bool Passes(const engine::Member& member, int flags) {
  return (flags & (member.isStatic ? kStatic : kInstance)) && (flags & (member.isPublic ? kPublic : kNonPublic));
}

// The loop runs on after a match in order to notice a second one. Members that the flags exclude
// are skipped first, so a public and a private overload clash only when both are asked for.
template <class M>
const M* FindDeclared(const Type& type, MemberList<M> members, std::string_view name, int flags) {
  const M* found = nullptr;
  for (const M& member : (type.*members)()) {
    if (member.name != name || !Passes(member, flags)) continue;
    if (found) throw engine::InvalidOperationError(type.FullName() + " has several members named " + member.name);
    found = &member;
  }
  return found;
}

// Stops at the nearest type with a match, so a member hides its namesakes in the bases. An
// ambiguous name throws there, before any base is tried.
template <class M>
const M* FindInherited(const Type& type, MemberList<M> members, std::string_view name, int flags) {
  if (const M* found = FindDeclared(type, members, name, flags)) return found;
  return type.Base() ? FindInherited(*type.Base(), members, name, flags) : nullptr;
}

// A target without a type gives an empty list instead of throwing. Namesakes are not merged: a
// field declared in both a class and its base is listed twice, the derived one first.
template <class M>
std::vector<const M*> ListMembers(Target target, MemberList<M> members, int flags, const Names& ignored) {
  std::vector<const M*> listed;
  for (const Type* type = target ? &target.GetType() : nullptr; type; type = type->Base()) {
    for (const M& member : (type->*members)()) {
      if (Passes(member, flags) && std::find(ignored.begin(), ignored.end(), member.name) == ignored.end()) {
        listed.push_back(&member);
      }
    }
  }
  return listed;
}

// `InstanceFor` first moves the pointer to the part of the object that is the field's owner, since
// an inherited field's address is relative to that class.
Value ValueOf(Target target, const Field& field) {
  return Value(field.type(), field.AddressIn(target.InstanceFor(field)));
}

Value ValueOf(Target target, const Property& property) { return property.Get(target.InstanceFor(property)); }

template <class M>
std::vector<ClassFieldsData> RecordsOf(Target target, const std::vector<const M*>& members) {
  std::vector<ClassFieldsData> records;
  for (const M* member : members) {
    // The `try` is inside the loop, so the members after a failing one still get their records.
    try {
      records.emplace_back(member->name, ValueOf(target, *member), member->type());
    } catch (const std::exception& error) {
      engine::Log::Error(member->name + ": " + error.what());
    }
  }
  return records;
}

// The registry is asked first, so a registered type wins over a built-in one of the same name. It
// runs with the cache's mutex held and must not call anything that takes it again.
const Type* SearchType(std::string_view name) {
  if (const Type* registered = engine::TypeRegistry::Current().Find(name)) return registered;
  for (const Type* builtIn :
       {&TypeOf<bool>(), &TypeOf<std::int32_t>(), &TypeOf<std::uint32_t>(), &TypeOf<std::int64_t>(), &TypeOf<float>(),
        &TypeOf<double>(), &TypeOf<std::string>(), &TypeOf<engine::Vec2>(), &TypeOf<engine::Vec3>()}) {
    if (builtIn->FullName() == name) return builtIn;
  }
  return nullptr;
}

}  // namespace

// `dynamic_cast<void*>` gives the start of the whole object, which is the address that goes with
// its own class from `GetType`. The `engine::Object` part may lie elsewhere in it.
Target::Target(engine::Object* object)
    : _type(object ? &object->GetType() : nullptr), _instance(dynamic_cast<void*>(object)), _object(object) {}

const Type& Target::GetType() const {
  if (!_type) throw engine::NullReferenceError("There is no object to inspect");
  return *_type;
}

// Does nothing for a record, whose `_object` is null, or for an object that is not a component.
void Target::OnFieldsChanged() const {
  if (auto* component = dynamic_cast<engine::Component*>(_object)) component->OnFieldsChanged();
}

std::vector<ClassFieldsData> GetAllFields(Target atype, int flag, const Names& fieldsToIgnore) {
  return RecordsOf(atype, ListMembers(atype, &Type::Fields, flag, fieldsToIgnore));
}

// Differs from `GetAllFields` only in its default flags: passing `kNonPublic` here does list
// private fields.
std::vector<ClassFieldsData> GetPublicFields(Target atype, int flag, const Names& fieldsToIgnore) {
  return GetAllFields(atype, flag, fieldsToIgnore);
}

std::vector<ClassFieldsData> GetAllProperties(Target atype, int flag, const Names& fieldsToIgnore) {
  return RecordsOf(atype, ListMembers(atype, &Type::Properties, flag, fieldsToIgnore));
}

std::vector<ClassFieldsData> GetPublicProperties(Target atype, int flag, const Names& propertiesToIgnore) {
  return GetAllProperties(atype, flag, propertiesToIgnore);
}

std::vector<const Operation*> GetAllMethods(Target atype, int flag, const Names& fieldsToIgnore) {
  return ListMembers(atype, &Type::Operations, flag, fieldsToIgnore);
}

std::vector<const Operation*> GetPublicMethods(Target atype, int flag, const Names& propertiesToIgnore) {
  return GetAllMethods(atype, flag, propertiesToIgnore);
}

const Field* GetSpecificField(Target obj, std::string_view name, int bindingFlags) {
  return FindInherited(obj.GetType(), &Type::Fields, name, bindingFlags);
}

const Property* GetSpecificProperty(Target obj, std::string_view name, int bindingFlags) {
  return FindInherited(obj.GetType(), &Type::Properties, name, bindingFlags);
}

// Needs an object only for its class, and throws if there is none; `GetSpecificMethod` works from
// a type alone.
const Operation* GetMethod(Target obj, std::string_view name, int bindingFlags) {
  return GetSpecificMethod(obj.GetType(), name, bindingFlags);
}

const Operation* GetSpecificMethod(const Type& t, std::string_view name, int bindingFlags) {
  return FindInherited(t, &Type::Operations, name, bindingFlags);
}

// An empty value stands for "no such field", which the `Cast` in `GetFieldValue` turns into the
// default of `M`.
Value detail::ReadField(Target obj, std::string_view name, int flags) {
  const Field* field = GetSpecificField(obj, name, flags);
  return field ? ValueOf(obj, *field) : Value();
}

Value detail::ReadProperty(Target obj, std::string_view name, int flags) {
  const Property* property = GetSpecificProperty(obj, name, flags);
  return property ? ValueOf(obj, *property) : Value();
}

bool detail::WriteField(Target obj, std::string_view name, const Value& value, int flags) {
  const Field* field = FindDeclared(obj.GetType(), &Type::Fields, name, flags);
  if (!field) return false;
  // The cast is done before `Copy` is entered, so a value of the wrong type throws and leaves the
  // field as it was. The temporary it yields lives until the copy is over.
  field->type().Copy(field->AddressIn(obj.InstanceFor(*field)), Corvana::Tools::Cast(value, field->type()).Data());
  // Told last, so that the component sees the new value.
  obj.OnFieldsChanged();
  return true;
}

bool detail::WriteProperty(Target obj, std::string_view name, const Value& value, int flags) {
  const Property* property = FindDeclared(obj.GetType(), &Type::Properties, name, flags);
  if (!property) return false;
  // The property's own setter does the write, and `OnFieldsChanged` is not called.
  property->Set(obj.InstanceFor(*property), Corvana::Tools::ChangeType(value, property->type()));
  return true;
}

const Type* GetTypeFromString(const std::string& typeName) {
  if (typeName.empty()) return nullptr;
  State& state = engine::Global<State>();
  const std::lock_guard guard(state.mutex);
  // One lookup both finds a known name and reserves a null entry for a new one, which is then
  // filled under the same lock.
  const auto [entry, isNew] = state.typeCache.try_emplace(typeName);
  if (isNew) entry->second = SearchType(typeName);
  return entry->second;
}

std::string GetStringFromType(const Type& type) {
  // The compiler's own name is added because full names need not be unique: two maps may differ in their keys alone.
  std::string name = type.FullName() + ", " + type.Id().name();
  State& state = engine::Global<State>();
  const std::lock_guard guard(state.mutex);
  // Assigns instead of using `try_emplace`, so that a miss remembered under this name is replaced.
  state.typeCache[name] = &type;
  return name;
}

}  // namespace IntrospectionExtensions
