#pragma once

#include "engine/scene/behaviour.h"

/// A scene's one manager of type `T`. It lasts as long as its object; a duplicate destroys itself when it wakes.
template <class T>
class SingletonBehaviour : public engine::Behaviour {
 public:
  static engine::Ref<T> Instance() { return CreateInstance(); }

  /// The stored instance, else the first active one in the scenes, else a new one on an object of its own.
  static engine::Ref<T> CreateInstance() {
    engine::Ref<T>& instance = Stored();
    if (!instance) instance = engine::FindObjectOfType<T>();
    if (instance) return instance;

    const std::string& name = engine::TypeOf<T>().Name();
    engine::Log::Info(fmt::format("Create singleton object: {0}", name));
    instance = engine::SceneObject::Create(name)->template AddComponent<T>();
    if (!instance) {
      engine::Log::Warning("Can't find singleton object: " + name);
      engine::Log::Error("Can't create singleton object: " + name);
    }
    return instance;
  }

  /// Looks nothing up and creates nothing.
  static bool IsInstantiated() { return static_cast<bool>(Stored()); }

 protected:
  /// A subclass that overrides this gives up the check for duplicates; most override `AwakeValidly`.
  void OnWake() override {
    if (CheckInstance()) AwakeValidly();
  }
  virtual void AwakeValidly() {}

  void KeepAcrossScenes() { engine::KeepAcrossScenes(Owner()); }

 private:
  struct State {
    engine::Ref<T> instance;
  };

  static engine::Ref<T>& Stored() { return engine::Global<State>().instance; }

  bool CheckInstance() {
    if (!Stored()) Stored() = static_cast<T*>(this);
    if (Stored().Get() == this) return true;
    engine::Destroy(*this);
    return false;
  }
};
