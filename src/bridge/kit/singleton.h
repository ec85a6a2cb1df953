#pragma once

#include <memory>
#include <mutex>

#include "engine/base/errors.h"
#include "engine/base/global.h"
#include "engine/base/text.h"

namespace Zeph::Extend {

/// A plain object that is told when it has become the one instance.
class ISingleton {
 public:
  virtual ~ISingleton() = default;
  virtual void OnSingletonInit() = 0;
};

/// The friend through which a singleton's private constructor is reached.
struct SingletonCreator {
  template <class T>
  static std::unique_ptr<T> CreateSingleton() {
    if constexpr (!std::is_default_constructible_v<T> && requires { new T(); }) {
      std::unique_ptr<T> instance(new T());
      static_cast<ISingleton&>(*instance).OnSingletonInit();
      return instance;
    } else {
      throw engine::InvalidOperationError("Non-Public Constructor() not found! in " + engine::NameOfClass(typeid(T)));
    }
  }
};

/// Base of the bridge's singletons that are not scene objects.
template <class T>
class Singleton : public ISingleton {
 public:
  /// When the creation throws, there is still no instance and the next call tries again.
  static T& Instance() {
    State& state = engine::Global<State>();
    const std::lock_guard lock(state.mLock);
    if (!state.mInstance) state.mInstance = SingletonCreator::CreateSingleton<T>();
    return *state.mInstance;
  }

  /// Destroys the instance; the next `Instance` makes another.
  static void Dispose() { engine::Global<State>().mInstance.reset(); }

  void init() { throw engine::InvalidOperationError("a plain singleton has no init: override OnSingletonInit"); }
  void OnSingletonInit() override {}

 private:
  struct State {
    std::unique_ptr<T> mInstance;
    std::mutex mLock;
  };
};

}  // namespace Zeph::Extend
