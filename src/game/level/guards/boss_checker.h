#pragma once

#include "engine/scene/behaviour.h"

namespace engine {
class Image;
}  // namespace engine

class IntVariable;

namespace Ostrel {

/// Shows a boss icon for every fifth building and a money icon for the others.
class BossChecker final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<BossChecker>& type);

 private:
  void OnEnable() override { StartRoutine(Check()); }
  engine::Routine Check();

  engine::Ref<IntVariable> _currentBuildingId;
  engine::Ref<engine::Image> _moneyIcon;
  engine::Ref<engine::Image> _bossIcon;
};

}  // namespace Ostrel
