#pragma once

#include <utility>

#include "engine/reflect/type.h"

namespace engine {

/// A boxed copy of a value of any described type, or nothing.
class Value {
 public:
  Value() = default;

  /// The default value of `type`.
  explicit Value(const Type& type) : _type(&type), _data(type.Create()) {}

  /// A copy of the `type` at `source`.
  Value(const Type& type, const void* source) : Value(type) { type.Copy(_data, source); }

  template <class T>
  static Value Of(const T& value) {
    return Value(TypeOf<T>(), &value);
  }

  Value(const Value& other) : Value(other._type ? Value(*other._type, other._data) : Value()) {}
  Value(Value&& other) noexcept
      : _type(std::exchange(other._type, nullptr)), _data(std::exchange(other._data, nullptr)) {}
  Value& operator=(Value other) noexcept {
    std::swap(_type, other._type);
    std::swap(_data, other._data);
    return *this;
  }
  ~Value() {
    if (_type) _type->Delete(_data);
  }

  explicit operator bool() const { return _type != nullptr; }
  const Type* GetType() const { return _type; }
  void* Data() { return _data; }
  const void* Data() const { return _data; }

  /// The value if it is exactly a `T`, or null.
  template <class T>
  const T* TryGet() const {
    return _type && _type->Id() == typeid(T) ? static_cast<const T*>(_data) : nullptr;
  }

  /// Throws `InvalidCastError` unless the value is exactly a `T`.
  template <class T>
  const T& Get() const {
    if (const T* value = TryGet<T>()) return *value;
    ThrowNot(typeid(T));
  }

  /// Null for nothing.
  Node Write() const { return _type ? _type->Write(_data) : Node(); }

 private:
  [[noreturn]] void ThrowNot(const std::type_info& wanted) const;

  const Type* _type = nullptr;
  void* _data = nullptr;
};

}  // namespace engine
