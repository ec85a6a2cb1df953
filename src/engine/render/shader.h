#pragma once

#include <string>

#include "engine/assets/asset.h"

namespace engine {

/// The fragment shader of a ".glsl" file. "docs/drawing.md" says what it may use.
class Shader final : public Asset {
 public:
  static void Describe(TypeBuilder<Shader>& type);
  /// Lets `Resources` load them.
  static void AddLoader();

  /// False without source, and when the graphics device, if there is one, cannot compile it.
  bool IsSupported() const;

  std::string source;
};

}  // namespace engine
