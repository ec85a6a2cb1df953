#pragma once

#include <atomic>
#include <mutex>

#include "engine/scene/behaviour.h"

/// The part of `AmbitSingleton` that is the same for every type.
class AmbitSingletonSlot {
 public:
  engine::Ref<engine::Component> Get(const engine::Type& type);
  void OnComponentDestroyed(const engine::Component& component);
  void OnQuit() { applicationIsQuitting = true; }

 private:
  void FindOrCreate(const engine::Type& type);

  engine::Ref<engine::Component> _instance;
  std::recursive_mutex _lock;  ///< Recursive because a new instance may ask for itself as it wakes.
  std::atomic<bool> applicationIsQuitting = false;
};

/// The application's one behaviour of type `T`: found in the scene or created, and kept across scene loads.
template <class T>
class AmbitSingleton : public engine::Behaviour {
 public:
  /// Empty, with a warning, once the application quits or a kept instance has been destroyed.
  static engine::Ref<T> Instance() { return static_cast<T*>(engine::Global<Slot>().Get(engine::TypeOf<T>()).Get()); }

 protected:
  /// Overrides of these two must call them.
  void OnDestroy() override { engine::Global<Slot>().OnComponentDestroyed(*this); }
  void OnQuit() override { engine::Global<Slot>().OnQuit(); }

 private:
  struct Slot : AmbitSingletonSlot {};
};
