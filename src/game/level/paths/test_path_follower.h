#pragma once

#include "engine/scene/behaviour.h"

namespace Ostrel {

class SimplePath;

/// A scene tool that runs its object along a walk path at one unit a second.
class TestPathFollower final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<TestPathFollower>& type);

  engine::Ref<SimplePath> _path;

 private:
  void OnUpdate() override;

  float _dst = 0.0f;
};

}  // namespace Ostrel
