#pragma once

#include "engine/animation/animator_parameters.h"
#include "engine/scene/behaviour.h"

class IntVariable;

namespace engine {
class Animator;
class Image;
}  // namespace engine

namespace Ostrel {
class MissionController;
class MissionOrderData;
}  // namespace Ostrel

namespace Ostrel::UI {

/// The announcement that opens at the door of the boss room.
class BossDataDisplay final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<BossDataDisplay>& type);

  // The panel's animator bools. The code drives the first two; the others are for scene bindings.
  static constexpr engine::AnimatorId IsHide{"Hide"};
  static constexpr engine::AnimatorId Normal{"Normal"};
  static constexpr engine::AnimatorId Miniature{"Miniature"};
  static constexpr engine::AnimatorId Complete{"Complete"};
  static constexpr engine::AnimatorId Fail{"Fail"};

  /// Shows the boss of the current palette.
  void NormalDisplayAnim();

  /// Also gives the walk back to the player.
  void HideAnim();
  void ResetAllAnimBool();
  void ForceHide();

  /// Shows the panel and lasts two seconds; hiding it is up to whoever awaits this.
  engine::Routine ShowThenHide();
  void UpdateMissionDataFromCurrentStage();
  void SetMissionData(engine::Ref<MissionOrderData> /*mission*/) {}

 private:
  void OnWake() override;

  engine::Ref<IntVariable> _currentBuildingId;
  engine::Ref<MissionController> _missionController;
  engine::Ref<engine::Image> _image;
  engine::Ref<engine::Animator> _animator;
};

}  // namespace Ostrel::UI
