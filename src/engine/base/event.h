#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/base/ref.h"

namespace engine {

/// Names a lambda that was added to an `Event`, for removing it.
enum class HandlerId : std::uint32_t { None = 0 };

/// The part of `Event` that does not depend on its arguments.
class EventBase {
 public:
  void Remove(HandlerId id);

  /// Takes out every handler that was added with this target or owner.
  void RemoveAll(const void* target);
  void Clear() { _handlers.reset(); }
  std::size_t Count() const;

 protected:
  /// The bytes of a pointer to a function or a member function.
  using MethodKey = std::array<char, 2 * sizeof(void*)>;

  struct Handler {
    std::function<void(void* arguments)> call;
    const void* target = nullptr;
    MethodKey method{};
    RefBase owner;  ///< Set when the target is an `Object`: the handler ends with it.
    HandlerId id = HandlerId::None;

    bool IsLive() const { return owner || owner == RefBase(); }
  };

  template <class Method>
  static MethodKey KeyOf(Method method) {
    MethodKey key{};
    std::memcpy(key.data(), &method, sizeof method);
    return key;
  }

  template <class T>
  static RefBase OwnerOf(const T* target) {
    if constexpr (std::is_base_of_v<Object, T>) return RefBase(target);
    return {};
  }

  HandlerId Append(Handler handler);
  void RemoveLast(const void* target, const MethodKey& method);
  void Dispatch(void* arguments) const;

 private:
  template <class Drop>
  void Rebuild(Drop drop);

  /// Replaced, never changed, so that a raise walks the list as it was when the raise began.
  std::shared_ptr<std::vector<Handler>> _handlers;
  std::uint32_t _lastId = 0;
};

/// An ordered list of handlers. One added twice runs twice, and an exception from one ends the raise.
/// A handler whose target is an `Object` is dropped when that object is destroyed.
template <class... Args>
class Event : public EventBase {
 public:
  template <class T, class Method>
  requires std::is_member_function_pointer_v<Method>
  void Add(T* target, Method method) {
    Append({Adapt([target, method](auto&... args) { (target->*method)(args...); }), target, KeyOf(method),
            OwnerOf(target)});
  }

  /// Adds a lambda that ends with `owner`, and so may capture it.
  template <class T, std::invocable<Args&...> Function>
  requires(!std::is_member_function_pointer_v<Function>) HandlerId Add(T* owner, Function function) {
    return Append({Adapt(std::move(function)), owner, {}, OwnerOf(owner)});
  }

  /// Adds a function, or a lambda that captures nothing which can dangle.
  template <std::invocable<Args&...> Function>
  HandlerId Add(Function function) {
    MethodKey key{};
    if constexpr (std::is_pointer_v<Function>) key = KeyOf(function);
    return Append({Adapt(std::move(function)), nullptr, key});
  }

  using EventBase::Remove;

  /// Takes out the last handler with this target and method, if there is one.
  template <class T, class Method>
  void Remove(T* target, Method method) {
    RemoveLast(target, KeyOf(method));
  }

  template <class... Parameters>
  void Remove(void (*function)(Parameters...)) {
    RemoveLast(nullptr, KeyOf(function));
  }

  void Raise(Args... args) const {
    std::array<const void*, sizeof...(Args) + 1> addresses{std::addressof(args)...};
    Dispatch(addresses.data());
  }

 private:
  template <class Function, std::size_t... I>
  static void Call(Function& function, [[maybe_unused]] void** addresses, std::index_sequence<I...>) {
    function(*static_cast<std::remove_reference_t<Args>*>(addresses[I])...);
  }

  template <class Function>
  static std::function<void(void*)> Adapt(Function function) {
    return [function = std::move(function)](void* arguments) mutable {
      Call(function, static_cast<void**>(arguments), std::index_sequence_for<Args...>{});
    };
  }
};

}  // namespace engine
