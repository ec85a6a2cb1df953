#pragma once

#include "engine/scene/behaviour.h"

namespace Ostrel {

/// A shot's tracer. It harms nobody: it finds the wall ahead and leaves a mark there.
class Bullet final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<Bullet>& type);

 private:
  void OnStart() override;

  float lifetime = 0.5f;  ///< Game seconds that it flies when there is no wall ahead.
};

}  // namespace Ostrel
