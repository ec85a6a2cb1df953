#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <type_traits>
#include <typeinfo>

#include "engine/base/object.h"

namespace engine {

/// A `Ref` without its type, as the registry and events hold it.
class RefBase {
 public:
  RefBase() = default;
  explicit RefBase(const Object* object) : _slot(object ? object->_slot : nullptr) {
    if (_slot) _generation = _slot->generation;
  }

  Object* GetObject() const { return _slot && _slot->generation == _generation ? _slot->object : nullptr; }
  explicit operator bool() const { return GetObject() != nullptr; }

  /// Handles are equal when they were made from one object, whether or not it still lives.
  friend bool operator==(const RefBase&, const RefBase&) = default;
  std::size_t Hash() const { return reinterpret_cast<std::size_t>(_slot) / sizeof(detail::Slot); }

 protected:
  [[noreturn]] void ThrowMissing(const std::type_info& type) const;

 private:
  detail::Slot* _slot = nullptr;
  std::uint32_t _generation = 0;
};

/// The weak handle for every stored pointer to an `Object`. It tests false once its target is gone, and using a dead or
/// empty one throws `NullReferenceError`. `T` may be an interface, and may be incomplete where a handle is only stored.
template <class T>
class Ref : public RefBase {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : RefBase(AsObject(target)) {}
  Ref(T& target) : Ref(&target) {}
  template <class U>
  requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : RefBase(other) {}

  /// The target, or null when there is none. Never keep the pointer past the current callback.
  T* Get() const {
    if constexpr (std::is_base_of_v<Object, T>) {
      return static_cast<T*>(GetObject());
    } else {
      return dynamic_cast<T*>(GetObject());
    }
  }

  T* operator->() const {
    T* target = Get();
    if (!target) ThrowMissing(typeid(T));
    return target;
  }
  T& operator*() const { return *operator->(); }

  /// The same object as a `U`, or an empty handle when it is not one.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(GetObject());
  }

  friend bool operator==(const Ref& ref, std::nullptr_t) { return !ref; }
  friend bool operator==(const Ref& ref, const T* target) { return ref.Get() == target; }

 private:
  static const Object* AsObject(const T* target) {
    if constexpr (std::is_base_of_v<Object, T>) {
      return target;
    } else {
      return dynamic_cast<const Object*>(target);
    }
  }
};

}  // namespace engine

template <class T>
struct std::hash<engine::Ref<T>> {
  std::size_t operator()(const engine::Ref<T>& ref) const { return ref.Hash(); }
};
