#pragma once

#include <memory>
#include <string>

#include "engine/base/text.h"
#include "engine/scene/behaviour.h"

namespace Zeph {

/// Marks the step of creation that `SingletonInterfaceExtend::AssemblyCreate` performs.
class AssemblyCreate {};

}  // namespace Zeph

namespace Zeph::Extend {

/// What a manager does once, when it has been created.
template <class TBase>
class SingletonInterface {
 public:
  virtual ~SingletonInterface() = default;
  virtual void init() = 0;
};

/// Says where in a scene a manager's object belongs.
class BridgeSingletonPath {
 public:
  explicit BridgeSingletonPath(std::string pathInHierarchy) : mPathInHierarchy(std::move(pathInHierarchy)) {}

  const std::string& PathInHierarchy() const { return mPathInHierarchy; }

 private:
  std::string mPathInHierarchy;
};

namespace SingletonInterfaceExtend {

/// Whether the managers get their Android objects, or else their desktop ones.
bool HasHost();

/// The registered type "Zeph." + tag + "Android", or + "Pc" without a host; null when there is none. Throws
/// `InvalidCastError` unless it derives from `base`.
const engine::Type* FindPlatformType(const std::string& tag, const engine::Type& base);

template <class TBase>
std::unique_ptr<TBase> AssemblyCreate(const std::string& tag) {
  const engine::Type* type = FindPlatformType(tag, engine::TypeOf<TBase>());
  return type ? type->CreateAs<TBase>() : nullptr;
}

}  // namespace SingletonInterfaceExtend

/// Base of the managers. Each is made on first use, on an object that bears its class name, because that is the name
/// to which the host sends its messages, and is kept across scenes. A platform object, a `TBase`, does its calls.
template <class TManager, class TBase>
class BridgeSingleton : public engine::Behaviour, public SingletonInterface<TBase> {
 public:
  /// Empty once the manager has been destroyed, which happens only as the application quits. A manager found in a scene
  /// is adopted as it is, without a platform object.
  static engine::Ref<TManager> Instance() {
    State& state = engine::Global<State>();
    if (state.applicationIsQuitting) return {};
    if (state.mInstance) return state.mInstance;

    const auto found = engine::FindObjectsOfType<TManager>();
    if (found.size() > 1) engine::Log::Error("More than 1!");
    if (!found.empty()) return state.mInstance = found.front();

    const std::string& name = engine::TypeOf<TManager>().Name();
    engine::Log::Info("Instance Name: " + name);
    engine::Ref<engine::SceneObject> object = engine::SceneObject::Find(name);
    if (!object) object = engine::SceneObject::Create(name);
    state.mInstance = object->AddComponent<TManager>();

    BridgeSingleton& manager = *state.mInstance;
    engine::KeepAcrossScenes(*object);
    manager.mTag = engine::ReplaceAll(name, "Manager", "");
    manager.mInterface = SingletonInterfaceExtend::AssemblyCreate<TBase>(manager.mTag);
    manager.init();
    return state.mInstance;
  }

  /// The manager if it exists. Unlike `Instance`, this makes none.
  static engine::Ref<TManager> Existing() { return engine::Global<State>().mInstance; }

  const std::string& Tag() const { return mTag; }

  TBase& Interface() const {
    if (!mInterface) throw engine::NullReferenceError(Name() + " has no platform object");
    return *mInterface;
  }

 protected:
  /// For when the registry did not know the platform type.
  template <class TAndroid, class TPc>
  void EnsureInterface() {
    if (mInterface) return;
    if (SingletonInterfaceExtend::HasHost()) {
      mInterface = std::make_unique<TAndroid>();
    } else {
      mInterface = std::make_unique<TPc>();
    }
  }

  void OnDestroy() override {
    engine::Log::Info("OnDestroy~~~~~~~");
    engine::Global<State>() = {.mInstance = {}, .applicationIsQuitting = true};
  }

 private:
  struct State {
    engine::Ref<TManager> mInstance;
    bool applicationIsQuitting = false;
  };

  std::string mTag;
  std::unique_ptr<TBase> mInterface;
};

}  // namespace Zeph::Extend
