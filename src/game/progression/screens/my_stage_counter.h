#pragma once

#include <vector>

#include "engine/scene/behaviour.h"

namespace engine {
class SceneObject;
}  // namespace engine

class IntVariable;
class MyLevelLabel;

namespace Ostrel::LevelDesign {
class StageController;
}  // namespace Ostrel::LevelDesign

/// The home screen's strip of level numbers, the current one third.
class MyStageCounter final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<MyStageCounter>& type);

 private:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Refresh();

  engine::Ref<IntVariable> _currentBuildingId;  ///< From 1.
  engine::Ref<IntVariable> _currentFloorId;     ///< From 1.
  engine::Ref<engine::SceneObject> _bossFlag;
  std::vector<engine::Ref<MyLevelLabel>> _LevelLabels;
  engine::Ref<Ostrel::LevelDesign::StageController> _stageController;
};
