#pragma once

#include "engine/scene/behaviour.h"

namespace Glisk {

/// Scales its object with its distance to another, linearly and without limits.
class SizeFromDistance final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<SizeFromDistance>& type);

 private:
  void OnStart() override { _baseScale = GetTransform().LocalScale(); }
  void OnUpdate() override;

  engine::Ref<engine::Transform> _refTransform;
  float _minDst = 2.3f;
  float _maxDst = 4.7f;
  float _minMultiplier = 1;
  float _maxMultiplier = 2;
  engine::Vec3 _baseScale{1};
};

}  // namespace Glisk
