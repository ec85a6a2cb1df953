#pragma once

#include <string_view>

#include "engine/base/global.h"
#include "engine/base/log.h"

namespace Ostrel {

/// The registered one of a kind of scene controller. A destroyed controller counts as none.
template <class T>
class SceneInstance {
 public:
  static engine::Ref<T> Get() { return engine::Global<SceneInstance>()._instance; }

  /// Logs `warning` and changes nothing when one is registered already.
  static void Register(T& controller, std::string_view warning) {
    if (Get()) return engine::Log::Warning(warning);
    engine::Global<SceneInstance>()._instance = controller;
  }

 private:
  engine::Ref<T> _instance;
};

}  // namespace Ostrel
