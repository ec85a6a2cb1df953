#pragma once

#include "engine/base/global.h"

namespace Corvana::Tools::Class {

/// Gives a plain class one instance, made on first use and kept as long as the engine.
template <class T>
class Singleton {
 public:
  static T& Instance() { return engine::Global<T>(); }
};

}  // namespace Corvana::Tools::Class
