/*
 * Runs the tutorial as a chain of saved steps, each with hints that leave only chosen controls
 * touchable. `OnWake` resumes at the saved step; after that, callers invoke the hooks, and an
 * `EndGuide...` hook reports its step and enters the next. Hints draw on one shared mask whose
 * holes add up, so the old holes must be dropped before a new control is singled out.
 * `StartGuideTwo` to `StartGuidSix` set the step directly and report under plain event names
 * instead.
 */
#include "game/progression/tutorial/guide_panel.h"

#include <fmt/format.h>

#include <string>

#include "bridge/statistics/tj_manager.h"
#include "engine/input/input.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/level/elevator/endgame_continue.h"
#include "game/level/elevator/floor_transition_controller.h"
#include "game/level/flow/game_flow.h"
#include "game/level/variables/variable_ref.h"
#include "game/progression/backpack/sub_packsack_panel.h"
#include "game/progression/merge/compound_controller.h"
#include "game/progression/merge/compound_grid.h"
#include "game/progression/merge/drag_sprite.h"
#include "game/progression/record/game_data_manager.h"
#include "game/progression/screens/main_panel.h"
#include "game/progression/screens/ui_manager.h"
#include "game/progression/tutorial/guide_manager.h"
#include "game/progression/widgets/visibility.h"

using enum GUIDE_STATE;

namespace {

constexpr char kStarted[] = "0";
constexpr char kEnded[] = "1";

// The key counts from one while the enum counts from zero: step `TWO` (2) is reported as "P_3".
void Report(GUIDE_STATE step, const char* moment) {
  Zeph::TjManager::Instance()->TJCustomEvent(
      "Guide", Zeph::StringMap{{fmt::format("P_{}", static_cast<int>(step) + 1), moment}});
}

void ReportPlain(const char* event, const char* moment) {
  Zeph::TjManager::Instance()->TJCustomEvent(event, std::string(moment));
}

// Adds to the holes already open; only `Unmask` clears them. The holes follow their targets, so a
// control that moves stays reachable.
void Mask(const std::vector<engine::Ref<engine::RectTransform>>& holes) {
  GuideManager::inst()->SetGuide(holes).ShowGuide(true);
}

void Unmask() { GuideManager::inst()->HideGuide(); }

MainPanel& Home() { return *UIManager::Instance()->mainPanel; }

// Does nothing when the first slot holds a weapon, so the resume paths can call it without
// checking first.
void GiveFirstWeapon() {
  const auto grid = CompoundController::Instance();
  if (grid->grids.at(0)->weapon) return;
  grid->grids[0]->CreatSpriteObj(grid->spriteobj, 1, false, false, false);
  grid->ShowEarnings();
}

}  // namespace

// `OnWake` counts the grid's tiles, so this panel has to wake after the grid has restored them;
// the wake order sees to that.
void GuidePanel::Describe(engine::TypeBuilder<GuidePanel>& type) {
  type.WakeOrder(kWakeOrder)
      .Field("_state", &GuidePanel::_state)
      .Field("guid0", &GuidePanel::guid0)
      .Field("guid1", &GuidePanel::guid1)
      .Field("guid2", &GuidePanel::guid2)
      .Field("guid3", &GuidePanel::guid3)
      .Field("guid4", &GuidePanel::guid4)
      .Field("guid5", &GuidePanel::guid5)
      .Field("guid6", &GuidePanel::guid6)
      .Field("guid_tip1", &GuidePanel::guid_tip1)
      .Field("guid_tip2", &GuidePanel::guid_tip2)
      .Field("guid_tip3", &GuidePanel::guid_tip3)
      .Field("tipsLabel", &GuidePanel::tipsLabel)
      .Field("tips2Label", &GuidePanel::tips2Label)
      .Field("btnBuy", &GuidePanel::btnBuy)
      .Field("guidDouble", &GuidePanel::guidDouble)
      .Field("guidPacksack", &GuidePanel::guidPacksack)
      .Field("guidSlide", &GuidePanel::guidSlide)
      .Field("guidPlay", &GuidePanel::guidPlay)
      .Field("guidBuyFinger", &GuidePanel::guidBuyFinger)
      .Field("guidCompoundFinger", &GuidePanel::guidCompoundFinger)
      .Field("guidDoubleFinger", &GuidePanel::guidDoubleFinger)
      .Field("guidPacksackFinger", &GuidePanel::guidPacksackFinger)
      .Field("guidSlideFinger", &GuidePanel::guidSlideFinger)
      .Field("guidPlayFinger", &GuidePanel::guidPlayFinger)
      .Field("_floorTransitionController", &GuidePanel::_floorTransitionController)
      .Field("_buildingIsComplete", &GuidePanel::_buildingIsComplete)
      .Field("_homeCovers", &GuidePanel::_homeCovers)
      .Operation("EndGuideZero", &GuidePanel::EndGuideZero)
      .Operation("EndGuideOne", &GuidePanel::EndGuideOne)
      .Operation("EnterPackSack", &GuidePanel::EnterPackSack)
      .Operation("LeavePackSack", &GuidePanel::LeavePackSack)
      .Operation("StartGuidPlay", &GuidePanel::StartGuidPlay)
      .Operation("EndGuid", &GuidePanel::EndGuid)
      .Operation("StartGuideTwo", &GuidePanel::StartGuideTwo)
      .Operation("StartGuideThree", &GuidePanel::StartGuideThree)
      .Operation("StartGuideFour", &GuidePanel::StartGuideFour)
      .Operation("StartGuidFive", &GuidePanel::StartGuidFive)
      .Operation("StartGuidSix", &GuidePanel::StartGuidSix);
}

// The step returned may be later than the one last saved. With a highest weapon level of 3 and a
// saved `ONE`, the fit saves `THREE`, and the panel wakes in the boost case.
void GuidePanel::OnWake() {
  _state = LoadRecordAndFitGuideState();
  // The step and the grid are saved apart. Should the grid have been lost, nothing else would earn gold yet.
  if ((_state == THREE || _state == FOUR) && CompoundController::Instance()->TileCount() == 0) GiveFirstWeapon();
  // `NONE` and `ONE` enter their step anew and so report its start again on each launch, while
  // `TWO` and `FIVE` only bring their hints back.
  switch (_state) {
    case NONE: return StartGuideZero();
    case ONE: return EnterGuideOne();
    case TWO: return BeginMergeLesson(true);
    // A launch passes the boost by, unreported as ended, and goes on as a launch in the backpack step does.
    case THREE: EnterGuideFour(); [[fallthrough]];
    case FOUR:
      if (CompoundController::Instance()->IsReadyForBackpackLesson()) StartGuidPacksack();
      return;
    case FIVE: return StartGuidPlay();
    // A launch after the first floor had begun counts the tutorial as passed, unreported as ended.
    case SIX: return EndGuid();
    case END: return;
  }
}

// The field and the saved value change together, so `State()` and `SavedGuideState()` agree after
// each step change.
void GuidePanel::SetState(GUIDE_STATE state) {
  _state = state;
  SaveGuideState(state);
}

void GuidePanel::Enter(GUIDE_STATE state) {
  SetState(state);
  Report(state, kStarted);
}

void GuidePanel::StartGuideZero() {
  Enter(NONE);
  Show(guid0);
}

void GuidePanel::EnterGuideOne() {
  Enter(ONE);
  Show(guid2);
}

// Passes false because the step has only just begun: a weapon in another slot is no sign yet that
// the buy hint was followed.
void GuidePanel::EnterGuideTwo() {
  Enter(TWO);
  Home().ShowMoneyObj();
  BeginMergeLesson(false);
}

// Picks the hint that fits the player's progress. A highest level above 1 proves a merge, so the
// lesson ends at once.
void GuidePanel::BeginMergeLesson(bool resumed) {
  const auto record = GameDataManager::Instance();
  // Only a first merge ends the lesson, so a record that has had one skips it.
  if (record->GetHightLevel() > 1) {
    Home().ShowMoneyObj();
    if (CompoundController::Instance()->TileCount() == 0) GiveFirstWeapon();
    return EndGuideTwo();
  }
  GiveFirstWeapon();
  // On a resume, a nonzero level recorded for grid 2 leads straight to the merge hint. Zero, or a
  // first entry, asks the player to buy.
  if (resumed && record->GetWeaponLevelForGrid(2) != 0) {
    StartGuideCompound();
  } else {
    StartGuideBuy();
  }
}

// Sends no event itself; `EndGuideSix` reports the end of the step before it calls this.
void GuidePanel::EndGuid() {
  SetState(END);
  Home().ShowPause();
}

// The `EndGuide...` hooks don't look at `_state`, so each is to be called only while its own step
// runs; a stray call would save the wrong step.
void GuidePanel::EndGuideZero() {
  Report(NONE, kEnded);
  Hide(guid0);
  EnterGuideOne();
}

void GuidePanel::EndGuideOne() {
  Hide(guid2);
  Report(ONE, kEnded);
  EnterGuideTwo();
}

// Leaves the mask up, unlike the next three hooks: the merge hint's holes stay open until a later
// `Unmask`, such as the one in `PointAtHome`.
void GuidePanel::EndGuideTwo() {
  Hide(guidCompoundFinger, guid3);
  Report(TWO, kEnded);
  EnterGuideThree();
}

void GuidePanel::EndGuideThree() {
  Hide(guidDoubleFinger, guid4);
  Unmask();
  Report(THREE, kEnded);
  EnterGuideFour();
}

// Enters `FIVE` but shows nothing for it. The start button's hint comes from `StartGuidPlay`,
// which returns unless this has run first.
void GuidePanel::EndGuideFour() {
  Report(FOUR, kEnded);
  Unmask();
  Hide(guid5, guidSlideFinger);
  EnterGuideFive();
}

void GuidePanel::EndGuideFive() {
  Report(FIVE, kEnded);
  Unmask();
  Hide(guid6, guidPlayFinger);
  EnterGuideSix();
}

void GuidePanel::EndGuideSix() {
  Report(SIX, kEnded);
  Hide(guid1);
  EndGuid();
}

// A cover left open would hide the target while the mask swallows the touches that could close it.
// The old holes go first because they add up: after the buy hint, `btnBuy` would otherwise stay
// open beside the boost button.
void GuidePanel::PointAtHome(engine::Ref<engine::RectTransform> target) {
  for (const auto& cover : _homeCovers) Hide(cover);
  Unmask();
  Mask({target});
}

// This plain "P_4" is closed by `StartGuideFour`, and is separate from the "Guide" event that
// `Enter` sends.
void GuidePanel::StartGuideBuy() {
  ReportPlain("P_4", kStarted);
  Show(guid3, guid_tip3, guidBuyFinger);
  PointAtHome(btnBuy);
}

void GuidePanel::StartGuideCompound() {
  Unmask();
  Show(guid3, guid_tip3, guidCompoundFinger);
  Hide(guidBuyFinger);
  // Tells the player that weapons of equal level merge into a higher one.
  tips2Label->SetText("相同等级武器可合成升级");
  const auto& slots = CompoundController::Instance()->grids;
  // Only the first two slots take touches now; the buy button is shut until `KeepBuyButtonOpen`
  // adds it.
  Mask({slots.at(0)->GetTransform().AsRect(), slots.at(1)->GetTransform().AsRect()});
}

// Skips `Unmask` on purpose, so the button becomes a third hole beside the two merge slots.
void GuidePanel::KeepBuyButtonOpen() { Mask({btnBuy}); }

void GuidePanel::StartGuideDouble() {
  Home().ShowDoubleObj();
  // A boost that can't be paid with keys would leave the player stuck behind the mask, so the
  // lesson is passed over. Outside `THREE` the hint shows without this test.
  if (_state == THREE && !CompoundController::Instance()->CanPayBoostWithKeys()) {
    // Has to come before the backpack hint: it enters `FOUR`, without which `EnterPackSack`
    // returns at once.
    EndGuideThree();
    if (CompoundController::Instance()->IsReadyForBackpackLesson()) StartGuidPacksack();
    return;
  }
  Show(guid4, guidDoubleFinger);
  PointAtHome(guidDouble);
}

void GuidePanel::StartGuidPacksack() {
  // With the backpack already open its button needs no pointing at, so the swipe hint follows
  // directly.
  if (UIManager::Instance()->pcaksackPanel->Owner().ActiveInHierarchy()) return EnterPackSack();
  Show(guid5, guidPacksackFinger);
  PointAtHome(guidPacksack);
}

// The backpack can also be opened in other steps, where this must leave mask and hints alone.
void GuidePanel::EnterPackSack() {
  if (_state != FOUR) return;
  Hide(guid5, guidPacksackFinger);
  Unmask();
  Show(guidSlideFinger);
  // The backpack may be closed before it is swiped; `LeavePackSack` then points at its button again.
  Mask({guidSlide, UIManager::Instance()->pcaksackPanel->btnClose->GetTransform().AsRect()});
}

// Call it once the panel is inactive: `StartGuidPacksack` tests for that, and a panel still active
// would bring back the swipe hint.
void GuidePanel::LeavePackSack() {
  if (_state != FOUR) return;
  Hide(guidSlideFinger);
  StartGuidPacksack();
}

void GuidePanel::StartGuidPlay() {
  if (_state != FIVE) return;
  // The button is brought up before the mask closes around it, since it is then the only control
  // left to touch.
  Home().ShowPlay();
  Show(guid6, guidPlayFinger);
  PointAtHome(guidPlay);
}

// Belongs to step `SIX`, the first floor, and does nothing in any other.
void GuidePanel::StartGuideOne() {
  if (_state != SIX) return;
  Hide(guid_tip2);
  Show(guid_tip1, guid1);
  // Removing first keeps a single subscription however often the hint is started.
  engine::Input::OnFingerDown().RemoveAll(this);
  engine::Input::OnFingerDown().Add(this, &GuidePanel::OnFingerDown);
}

// Only a touch on the play field during a running game swaps the first tip for the second; touches
// on the interface don't count.
void GuidePanel::OnFingerDown(const engine::Finger& finger) {
  if (finger.IsOverInterface() || Ostrel::GameFlow::Status() != GameFlowStatus::Game) return;
  Hide(guid_tip1);
  Show(guid_tip2);
}

// Hides just the two tips. Their parent hint `guid1` stays until `EndGuideSix` or `StartGuideTwo`
// hides it.
void GuidePanel::HideGuidOne() { Hide(guid_tip1, guid_tip2); }

// Warns the player to keep out of the enemies' firing area.
void GuidePanel::SetTip2Label() { tipsLabel->SetText("注意避开敌人的射击区域"); }

void GuidePanel::StartGuideTwo() {
  Hide(guid1);
  ReportPlain("P_2", kEnded);
  SetState(TWO);
  Show(guid2);
  ReportPlain("P_3", kStarted);
}

void GuidePanel::StartGuideThree() {
  Hide(guid2);
  ReportPlain("P_3", kEnded);
  SetState(THREE);
  GiveFirstWeapon();
  // Away from the home screen the floor is carried on first, because the buy hint below points at
  // a home control. Both references must be set on this path.
  if (Ostrel::GameFlow::Status() != GameFlowStatus::Home)
    Ostrel::ContinueAfterFloor(*_buildingIsComplete, *_floorTransitionController);
  Home().ShowMoneyObj();
  StartGuideBuy();
}

void GuidePanel::StartGuideFour() {
  Hide(guidCompoundFinger, guid3);
  ReportPlain("P_4", kEnded);
  SetState(FOUR);
  ReportPlain("P_5", kStarted);
}

void GuidePanel::StartGuidFive() {
  Hide(guidDoubleFinger, guid4);
  ReportPlain("P_5", kEnded);
  SetState(FIVE);
  Unmask();
  ReportPlain("P_6", kStarted);
}

// Saves `SIX` without a start event; `StartGuideOne` needs that step before it shows the walking
// tips.
void GuidePanel::StartGuidSix() {
  Unmask();
  Hide(guid5, guidSlideFinger);
  ReportPlain("P_6", kEnded);
  SetState(SIX);
}
