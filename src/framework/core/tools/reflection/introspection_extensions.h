#pragma once

#include <string>
#include <vector>

#include "framework/core/tools/reflection/class_fields_data.h"

/// Lists, finds, reads and writes the members that a type describes.
namespace IntrospectionExtensions {

/// Bits that choose members: at least one of the first two and one of the next two.
inline constexpr int kInstance = 4;
inline constexpr int kStatic = 8;
inline constexpr int kPublic = 16;
inline constexpr int kNonPublic = 32;
inline constexpr int kPublicMembers = kInstance | kStatic | kPublic;
inline constexpr int kAllMembers = kPublicMembers | kNonPublic;

/// The object worked on, for the length of a call: a record, an `engine::Object` as its own class, a handle to one, or
/// none. Where an operation needs one, none throws `NullReferenceError`.
class Target {
 public:
  Target(std::nullptr_t) {}
  Target(engine::Object* object);
  Target(const engine::RefBase& handle) : Target(handle.GetObject()) {}
  Target(engine::Object& object) : Target(&object) {}
  template <class T>
  requires(std::is_class_v<T> && !std::is_base_of_v<engine::Object, T> && !std::is_base_of_v<engine::RefBase, T> &&
           !std::same_as<std::remove_const_t<T>, Target>) Target(T& record)
      : _type(&engine::TypeOf<T>()), _instance(&record) {}

  explicit operator bool() const { return _type != nullptr; }
  const engine::Type& GetType() const;
  void* InstanceFor(const engine::Member& member) const { return GetType().CastTo(_instance, *member.owner); }

  /// Tells a component that its fields were written.
  void OnFieldsChanged() const;

 private:
  const engine::Type* _type = nullptr;
  void* _instance = nullptr;
  engine::Object* _object = nullptr;
};

using Names = std::vector<std::string>;

/// The listings go up the ancestry, nearest type first. A member that cannot be read is logged and left out.
std::vector<ClassFieldsData> GetAllFields(Target atype, int flag = kAllMembers, const Names& fieldsToIgnore = {});
std::vector<ClassFieldsData> GetPublicFields(Target atype, int flag = kPublicMembers, const Names& fieldsToIgnore = {});
std::vector<ClassFieldsData> GetAllProperties(Target atype, int flag = kAllMembers, const Names& fieldsToIgnore = {});
std::vector<ClassFieldsData> GetPublicProperties(Target atype, int flag = kPublicMembers,
                                                 const Names& propertiesToIgnore = {});
std::vector<const engine::Operation*> GetAllMethods(Target atype, int flag = kAllMembers,
                                                    const Names& fieldsToIgnore = {});
std::vector<const engine::Operation*> GetPublicMethods(Target atype, int flag = kPublicMembers,
                                                       const Names& propertiesToIgnore = {});

/// The nearest in the ancestry, or null. A name with several overloads in one type throws `InvalidOperationError`.
const engine::Field* GetSpecificField(Target obj, std::string_view name, int bindingFlags = kAllMembers);
const engine::Property* GetSpecificProperty(Target obj, std::string_view name, int bindingFlags = kAllMembers);
const engine::Operation* GetMethod(Target obj, std::string_view name, int bindingFlags = kAllMembers);
const engine::Operation* GetSpecificMethod(const engine::Type& t, std::string_view name,
                                           int bindingFlags = kAllMembers);

namespace detail {
engine::Value ReadField(Target obj, std::string_view name, int flags);
engine::Value ReadProperty(Target obj, std::string_view name, int flags);
bool WriteField(Target obj, std::string_view name, const engine::Value& value, int flags);
bool WriteProperty(Target obj, std::string_view name, const engine::Value& value, int flags);
}  // namespace detail

/// These two give the default of `M` when there is no such member, and throw `InvalidCastError` when it is not an `M`.
template <class M>
M GetFieldValue(Target obj, std::string_view name, int bindingFlags = kAllMembers) {
  return Corvana::Tools::Cast(detail::ReadField(obj, name, bindingFlags), engine::TypeOf<M>()).template Get<M>();
}

template <class M>
M GetPropertyValue(Target obj, std::string_view name, int bindingFlags = kAllMembers) {
  return Corvana::Tools::Cast(detail::ReadProperty(obj, name, bindingFlags), engine::TypeOf<M>()).template Get<M>();
}

/// False unless the object's own class declares the field: bases are not searched. The value must be of the field's
/// type; `nullptr` writes that type's default.
template <class M>
bool SetFieldValue(Target obj, std::string_view name, const M& value, int flags = kAllMembers) {
  return detail::WriteField(obj, name, Corvana::Tools::Box(value), flags);
}

/// As `SetFieldValue`, but a number, text or flag is converted to the property's type.
template <class M>
bool SetPropertyValue(Target obj, std::string_view name, const M& value, int bindingFlags = kAllMembers) {
  return detail::WriteProperty(obj, name, Corvana::Tools::Box(value), bindingFlags);
}

/// A registered or built-in type by its name, or null. Misses are remembered too. Any thread may call it.
const engine::Type* GetTypeFromString(const std::string& typeName);

/// The name under which `GetTypeFromString` gives this type from now on, registered or not.
std::string GetStringFromType(const engine::Type& type);

inline bool IsList(const engine::Type* type) { return type && type->GetKind() == engine::Type::Kind::List; }
inline bool IsList(const engine::Type& type) { return IsList(&type); }

}  // namespace IntrospectionExtensions
