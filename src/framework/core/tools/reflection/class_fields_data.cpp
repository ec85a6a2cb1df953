/*
 * Keeps one value beside the text name of its type and looks the type up by that name each time it
 * is needed. Writes end in `Store`, which keeps the value as given and then fills the slot that
 * suits the type. `GetValue` picks the slot by the same tests in the same order, so a new kind of
 * slot has to be added to both. The type must be set before a value is stored.
 */
#include "framework/core/tools/reflection/class_fields_data.h"

#include "engine/base/errors.h"
#include "engine/base/text.h"
#include "framework/core/log/harbek_log.h"
#include "framework/core/tools/reflection/introspection_extensions.h"

namespace {

using engine::Type;
using engine::Value;

bool IsObjectType(const Type& type) {
  return type.GetKind() == Type::Kind::Ref || type.GetKind() == Type::Kind::Object;
}

/// A handle counts as the type that it points to.
const Type& Subject(const Type& type) { return type.GetKind() == Type::Kind::Ref ? *type.Element() : type; }

// Compares kinds, not exact types. An empty value passes, which is how null gets into the slots
// that may be absent.
const Value& Checked(const Value& value, Type::Kind kind, const Type& type) {
  if (!value || value.GetType()->GetKind() == kind) return value;
  throw engine::InvalidCastError(value.GetType()->FullName() + " is not a " + type.FullName());
}

}  // namespace

ClassFieldsData::ClassFieldsData(std::string name, const Value& value, const Type& type) : name(std::move(name)) {
  // Comes before `Store`, which calls `type()` to choose the slot and would throw while `_type` is
  // still empty.
  SetType(type);
  Store(value);
}

const Type& ClassFieldsData::type() const {
  if (const Type* found = IntrospectionExtensions::GetTypeFromString(_type)) return *found;
  throw engine::NullReferenceError("There is no type " + _type);
}

// `GetStringFromType` also records the name, so `type()` finds even a type that was never
// registered.
void ClassFieldsData::SetType(const Type& type) { _type = IntrospectionExtensions::GetStringFromType(type); }

template <class Self, class Visit>
bool ClassFieldsData::VisitPlainSlot(Self& self, Visit visit) {
  const std::type_info& id = self.type().Id();
  // The fold stops at the first slot whose C++ type is exactly the stored one. The comma
  // expression turns the visit into true, whatever `visit` returns.
  const auto visitMatch = [&](auto&... slots) { return ((id == typeid(slots) && (visit(slots), true)) || ...); };
  return visitMatch(self._int, self._float, self._double, self._long, self._uint, self._bool, self._vector2,
                    self._vector3);
}

Value ClassFieldsData::GetValue() const {
  Value plain;
  if (VisitPlainSlot(*this, [&](const auto& slot) { plain = Value::Of(slot); })) return plain;
  if (type().GetKind() == Type::Kind::Text) return _string;
  if (type().GetKind() == Type::Kind::Enum) return _enum;
  return IsObjectType(type()) ? _ambitObject : _otherTypes;
}

void ClassFieldsData::Store(const Value& value) {
  _otherTypes = value;
  if (VisitPlainSlot(*this, [&]<class T>(T& slot) { slot = value.Get<T>(); })) return;
  const Type& own = type();
  if (own.GetKind() == Type::Kind::Text) _string = Checked(value, Type::Kind::Text, own);
  if (own.GetKind() == Type::Kind::Enum) _enum = Checked(value, Type::Kind::Enum, own);
  // A type of kind `Object` is also held through a handle, so the value must be a `Ref` in both
  // cases.
  if (IsObjectType(own)) _ambitObject = Checked(value, Type::Kind::Ref, own);
}

Value ClassFieldsData::GetValueAs(const Type& requested) const {
  const Type& stored = type();
  // Either direction will do: a stored base may be asked for as a derived class, and then `Cast`
  // decides by the actual object and throws if it does not fit.
  if (Subject(stored).IsA(Subject(requested)) || Subject(requested).IsA(Subject(stored))) {
    return Corvana::Tools::Cast(GetValue(), requested);
  }
  HarbekLog::LogError(HarbekLog::LogSource::Shop, "Data is of type \"" + stored.FullName() +
                                                      "\" and the requested type is \"" + requested.FullName() +
                                                      "\"... returning default(" + stored.FullName() + ")");
  return Value(requested);
}

// Only the part after the last dot of the type's name is shown, so an `int` field of 5 in
// scope-free form reads "int hp = 5" if its type is called "int".
std::string ClassFieldsData::ToString() const {
  return fmt::format("{} {} = {}", engine::Split(Subject(type()).FullName(), '.').back(), name,
                     Corvana::Tools::Extensions::TextForm(GetValue()).value_or("null"));
}
