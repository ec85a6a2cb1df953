#pragma once

#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/scene/behaviour.h"

class IntVariable;

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace Ostrel::UI {

/// A level's badge, with an animator on its object and a background in its first child.
class LevelLabel final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<LevelLabel>& type);

  void SetAnimatorState(const std::string& trigger);
  void SetBackgroundColor(engine::Color color);

 private:
  void OnWake() override;

  engine::Ref<engine::Image> _backgroundImage;
};

/// A label such as "LEVEL 13/20": the level's number, and that of its building's last.
class StageCounter final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<StageCounter>& type);

  void InitData() {}

  /// Writes the label in the next frame.
  engine::Routine WaitOneFrame();

 private:
  engine::Ref<IntVariable> _currentBuildingId;
  engine::Ref<IntVariable> _currentFloorId;
  engine::Ref<engine::Label> _stageText;
  std::vector<engine::Ref<LevelLabel>> _LevelLabels;
};

}  // namespace Ostrel::UI
