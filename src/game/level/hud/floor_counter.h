#pragma once

#include <vector>

#include "engine/scene/behaviour.h"

namespace engine {
class Label;
}

namespace Ostrel {
class FloorLabel;
class GuyUiPins;
namespace LevelDesign {
class StageController;
}
}  // namespace Ostrel

namespace Ostrel::UI {

/// The row of a building's floors, with the agent's pin on the current one.
class FloorCounter final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<FloorCounter>& type);

  void InitData();

 private:
  void OnWake() override;
  void OnEnable() override { StartRoutine(MovePin()); }
  void OnStart() override;
  void OnDisable() override { StopAllRoutines(); }
  engine::Routine MovePin();

  std::vector<engine::Ref<FloorLabel>> _floorLabels;
  engine::Ref<GuyUiPins> _guy;
  engine::Ref<engine::Label> _textStage;
  engine::Ref<engine::Label> _textFloor;
  engine::Ref<LevelDesign::StageController> _stageController;
};

}  // namespace Ostrel::UI
