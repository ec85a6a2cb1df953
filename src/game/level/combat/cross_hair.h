#pragma once

#include <vector>

#include "engine/math/math.h"
#include "engine/scene/behaviour.h"

namespace engine {
class Animator;
class Image;
}  // namespace engine

/// The ring that closes on the agent's target.
class CrossHair final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<CrossHair>& type);

  void SetProgress(float progress);
  void SetPosition(engine::Vec3 worldPosition);
  /// Stretches the aiming animation, which is one second long, over `duration`.
  void SetAimDuration(float duration);
  void Aim();
  void Lock();
  void Shoot();
  void LooseTarget();

 private:
  void OnWake() override;

  engine::Ref<engine::Animator> _animator;
  std::vector<engine::Ref<engine::Image>> progressImages;
};
