/*
 * Matches the home screen's widgets to the tutorial step. `OnWake` sets the visibility of each
 * widget for the step found at launch, and the Show methods reveal them in groups later. The start
 * button also closes the tutorial step that waits for it.
 */
#include "game/progression/screens/main_panel.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "game/level/flow/my_game_controller.h"
#include "game/progression/screens/ui_manager.h"
#include "game/progression/tutorial/guide_panel.h"
#include "game/progression/tutorial/guide_state.h"
#include "game/progression/widgets/visibility.h"

void MainPanel::Describe(engine::TypeBuilder<MainPanel>& type) {
  type.Field("btnStart", &MainPanel::btnStart)
      .Field("obj_cg", &MainPanel::obj_cg)
      .Field("obj_pause", &MainPanel::obj_pause)
      .Field("obj_qd", &MainPanel::obj_qd)
      .Field("obj_store", &MainPanel::obj_store)
      .Field("obj_double", &MainPanel::obj_double)
      .Field("obj_money", &MainPanel::obj_money)
      .Field("obj_key", &MainPanel::obj_key)
      .Operation("OnClickStart", &MainPanel::OnClickStart);
}

void MainPanel::OnWake() {
  btnStart->OnClick.Add(this, &MainPanel::OnClickStart);
  // Comes before the widgets are set, since each threshold below compares against this step.
  const GUIDE_STATE step = LoadRecordAndFitGuideState();
  // The merge lesson spends gold and shows the counters when it begins, so a launch within it shows them too.
  for (const auto& widget : {obj_key, obj_money}) widget->SetActive(step >= GUIDE_STATE::TWO);
  // The strict comparison matters: at exactly `TWO` the counters show, while the store and boost
  // widgets stay hidden.
  for (const auto& widget : {obj_store, obj_double}) widget->SetActive(step > GUIDE_STATE::TWO);
  for (const auto& widget : {obj_cg, obj_qd}) widget->SetActive(step > GUIDE_STATE::FOUR);
  obj_pause->SetActive(step > GUIDE_STATE::SIX);
}

void MainPanel::ShowDoubleObj() { Show(obj_store, obj_double); }

void MainPanel::ShowMoneyObj() { Show(obj_money, obj_key); }

void MainPanel::ShowPause() { Show(obj_pause); }

void MainPanel::ShowPlay() { Show(obj_cg, obj_qd); }

void MainPanel::OnClickStart() {
  const auto guide = UIManager::Instance()->guidPanel;
  // The lesson ends before the run starts; at any other step the click goes straight to
  // `StartGame`.
  if (guide->State() == GUIDE_STATE::FIVE) guide->EndGuideFive();
  Ostrel::MyGameController::Instance()->StartGame();
}
