#pragma once

#include <atomic>
#include <type_traits>

namespace engine {

class System;

namespace detail {

/// The place of one `Global<T>`.
struct GlobalCell {
  std::atomic<void*> value = nullptr;
};

struct NewGlobal {
  void* value;
  void (*destroy)(void*);
  System* system;
};

void* CreateGlobal(GlobalCell& cell, NewGlobal (*create)());

template <class T>
inline GlobalCell globalCell;

}  // namespace detail

/// The running engine's one `T`, made on first use from any thread and destroyed with the engine, after every scene
/// object. This is where singletons and other process-wide state live, so that a restarted engine starts clean.
/// A `T` that derives from `System` also takes part in every later frame.
template <class T>
T& Global() {
  void* value = detail::globalCell<T>.value.load(std::memory_order_acquire);
  if (!value) [[unlikely]] {
    value = detail::CreateGlobal(detail::globalCell<T>, [] {
      T* created = new T();
      System* system = nullptr;
      if constexpr (std::is_convertible_v<T*, System*>) system = created;
      return detail::NewGlobal{created, [](void* p) { delete static_cast<T*>(p); }, system};
    });
  }
  return *static_cast<T*>(value);
}

/// The `Global<T>` if it has been made and not yet destroyed.
template <class T>
T* FindGlobal() {
  return static_cast<T*>(detail::globalCell<T>.value.load(std::memory_order_acquire));
}

}  // namespace engine
