#pragma once

#include <vector>

#include "engine/scene/behaviour.h"
#include "game/progression/tutorial/guide_state.h"

namespace engine {
class Label;
class RectTransform;
class SceneObject;
struct Finger;
}  // namespace engine

class BoolReference;

namespace Ostrel {
class FloorTransitionController;
}  // namespace Ostrel

/// The tutorial: owns the step, shows its hints, aims the mask and reports to the statistics. It never polls; whoever
/// sees the player do what a step asks calls the hook.
///
/// A masked control is the player's only way on, so a hint first makes sure that its control can be reached and used.
class GuidePanel final : public engine::Behaviour {
 public:
  /// After the merge grid has its saved tiles.
  static constexpr int kWakeOrder = 10;

  static void Describe(engine::TypeBuilder<GuidePanel>& type);

  GUIDE_STATE State() const { return _state; }
  bool IsFinished() const { return _state == GUIDE_STATE::END; }

  /// Each saves a step and reports its start.
  void StartGuideZero();
  void EnterGuideOne();
  void EnterGuideTwo();
  void EnterGuideThree() { Enter(GUIDE_STATE::THREE); }
  void EnterGuideFour() { Enter(GUIDE_STATE::FOUR); }
  void EnterGuideFive() { Enter(GUIDE_STATE::FIVE); }
  void EnterGuideSix() { Enter(GUIDE_STATE::SIX); }
  void EndGuid();

  /// Each reports a step's end, hides its hint and enters the next.
  void EndGuideZero();
  void EndGuideOne();
  void EndGuideTwo();
  void EndGuideThree();
  void EndGuideFour();
  void EndGuideFive();
  void EndGuideSix();

  /// The hints within the steps.
  void StartGuideBuy();
  void StartGuideCompound();
  void StartGuideDouble();
  void StartGuidPacksack();
  void EnterPackSack();
  /// For the backpack closed in the backpack step before it was swiped, which leaves that step to do again.
  void LeavePackSack();
  void StartGuidPlay();
  void StartGuideOne();
  void HideGuidOne();
  void SetTip2Label();
  /// For a purchase that failed under the merge hint, which leaves nothing to merge yet.
  void KeepBuyButtonOpen();

  /// These set a step directly, and report with plain events.
  void StartGuideTwo();
  void StartGuideThree();
  void StartGuideFour();
  void StartGuidFive();
  void StartGuidSix();

  /// The controls that the mask leaves open.
  engine::Ref<engine::RectTransform> btnBuy;
  engine::Ref<engine::RectTransform> guidDouble;
  engine::Ref<engine::RectTransform> guidPacksack;
  engine::Ref<engine::RectTransform> guidSlide;
  engine::Ref<engine::RectTransform> guidPlay;

 private:
  void OnWake() override;
  void OnFingerDown(const engine::Finger& finger);

  void SetState(GUIDE_STATE state);
  void Enter(GUIDE_STATE state);
  void BeginMergeLesson(bool resumed);
  /// Closes whatever covers the home screen, and masks all but `target`.
  void PointAtHome(engine::Ref<engine::RectTransform> target);

  GUIDE_STATE _state = GUIDE_STATE::NONE;
  engine::Ref<engine::SceneObject> guid0;  ///< The first introduction panel.
  engine::Ref<engine::SceneObject> guid1;  ///< The walking tips.
  engine::Ref<engine::SceneObject> guid2;  ///< The second introduction panel.
  engine::Ref<engine::SceneObject> guid3;  ///< The hint for buying and merging.
  engine::Ref<engine::SceneObject> guid4;  ///< For the boost.
  engine::Ref<engine::SceneObject> guid5;  ///< For the backpack.
  engine::Ref<engine::SceneObject> guid6;  ///< For the start button.
  engine::Ref<engine::SceneObject> guid_tip1;
  engine::Ref<engine::SceneObject> guid_tip2;
  engine::Ref<engine::SceneObject> guid_tip3;
  engine::Ref<engine::Label> tipsLabel;   ///< Of the second walking tip.
  engine::Ref<engine::Label> tips2Label;  ///< Of the merge hint.
  engine::Ref<engine::RectTransform> guidBuyFinger;
  engine::Ref<engine::RectTransform> guidCompoundFinger;
  engine::Ref<engine::RectTransform> guidDoubleFinger;
  engine::Ref<engine::RectTransform> guidPacksackFinger;
  engine::Ref<engine::RectTransform> guidSlideFinger;
  engine::Ref<engine::RectTransform> guidPlayFinger;
  engine::Ref<Ostrel::FloorTransitionController> _floorTransitionController;
  engine::Ref<BoolReference> _buildingIsComplete;
  std::vector<engine::Ref<engine::SceneObject>>
      _homeCovers;  ///< The screens that open over the home screen and under the mask.
};
