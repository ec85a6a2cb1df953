/*
 * Answers the two choices of the exit dialogue: confirming quits the application, and cancelling
 * hides the panel before telling `UIManager` that the exit is off.
 */
#include "game/progression/screens/exit_panel.h"

#include "engine/runtime/application.h"
#include "engine/scene/scene_object.h"
#include "game/progression/screens/ui_manager.h"

void ExitPanel::Describe(engine::TypeBuilder<ExitPanel>& type) {
  type.Operation("SureClick", &ExitPanel::SureClick).Operation("CancleClick", &ExitPanel::CancleClick);
}

void ExitPanel::SureClick() { engine::Application::Quit(); }

void ExitPanel::CancleClick() {
  Owner().SetActive(false);
  UIManager::Instance()->CancelExit();
}
