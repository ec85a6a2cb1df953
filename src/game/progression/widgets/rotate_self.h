#pragma once

#include "engine/scene/behaviour.h"

/// A turntable: spins its object about the world's downward axis.
class RotateSelf final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<RotateSelf>& type);

 private:
  void OnUpdate() override;

  float _RotationSpeed = 10;  ///< Degrees a frame, however long the frame is.
};
