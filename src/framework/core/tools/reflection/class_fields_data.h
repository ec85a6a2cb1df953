#pragma once

#include <optional>
#include <string>

#include "framework/core/tools/reflection/value_conversion.h"

/// One member of some object, standing on its own: its name, its type as text, and a copy of its value.
class ClassFieldsData {
 public:
  ClassFieldsData(std::string name, const engine::Value& value, const engine::Type& type);

  const engine::Type& type() const;
  void SetType(const engine::Type& type);

  engine::Value value() const { return GetValue(); }
  engine::Value GetValue() const;

  /// A `T` that is unrelated to the stored type is logged and gives its default.
  template <class T>
  T GetValue() const {
    return GetValueAs(engine::TypeOf<T>()).template Get<T>();
  }

  /// Throws `InvalidCastError` when the type has a slot of its own and the value does not fit it.
  template <class M>
  void SetValue(const M& val) {
    Store(Corvana::Tools::Box(val));
  }

  /// "Type name = value".
  std::string ToString() const;

  std::string name;

 private:
  /// Calls `visit` with the slot of a plain type, if `self` has such a type; false otherwise.
  template <class Self, class Visit>
  static bool VisitPlainSlot(Self& self, Visit visit);

  engine::Value GetValueAs(const engine::Type& requested) const;
  void Store(const engine::Value& value);

  std::int32_t _int = 0;
  float _float = 0;
  double _double = 0;
  std::int64_t _long = 0;
  std::uint32_t _uint = 0;
  bool _bool = false;
  engine::Vec2 _vector2{0};
  engine::Vec3 _vector3{0};

  // The kinds that may be absent.
  engine::Value _string;
  engine::Value _ambitObject;
  engine::Value _enum;
  engine::Value _otherTypes;  ///< The value as it was last given, whatever the type.

  std::string _type;
};
