#pragma once

#include "engine/scene/behaviour.h"

namespace engine {
class SpriteRenderer;
}  // namespace engine

/// Demonstrates step sequences: logs from two of them, and fades its picture out with a chain of others.
class SequenceTest final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<SequenceTest>& type);

  void Fade();

 private:
  void OnStart() override;

  engine::Ref<engine::SpriteRenderer> _myrenderer;
  float f = 1;  ///< The picture's opacity.
};
