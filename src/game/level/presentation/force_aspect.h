#pragma once

#include "engine/scene/behaviour.h"

/// Gives the camera of its object a fixed aspect ratio.
class ForceAspect final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<ForceAspect>& type);

  float aspect = 1;  ///< Width over height.

 private:
  void OnEnable() override;
};
