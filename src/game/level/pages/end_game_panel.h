#pragma once

#include "engine/scene/behaviour.h"

class BoolReference;

namespace engine {
class Button;
class Label;
class Toggle;
}  // namespace engine

namespace Ostrel {

class FloorTransitionController;

/// The reward panel of the elevator page and the win page. Every enabling grants a key, so it must stay inactive until
/// its page shows; a rewarded advert adds two more.
class EndGamePanel final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<EndGamePanel>& type);

  /// Claims the reward that the toggle has chosen.
  void DrawReward();
  void DrawNormalReward();
  void DrawDoubleReward();
  void ChooseRewardType(bool withAdvert);
  void Continue();

  engine::Ref<engine::Button> btnDraw;  ///< A layout may leave out this and the toggle.
  engine::Ref<engine::Button> btnNormal;
  engine::Ref<engine::Button> btnDouble;
  engine::Ref<engine::Toggle> tglChoose;
  engine::Ref<engine::Label> rewardKeyLabel;
  int rewardKey = 1;  ///< For the label only: the keys granted are fixed.

 private:
  void OnWake() override;
  void OnEnable() override;
  void OnAdvertEnded(bool completed);
  bool IsAdvertChosen() const;

  engine::Ref<FloorTransitionController> _floorTransitionController;
  engine::Ref<BoolReference> _buildingIsComplete;
};

}  // namespace Ostrel
