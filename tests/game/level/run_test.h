#pragma once

#include <string>
#include <vector>

#include "game/level/floors/stage_controller.h"
#include "game/level/flow/my_game_controller.h"
#include "game/level/pages/page_flow_controller.h"
#include "support/game_test.h"

/// The whole game, for a player who is past the tutorial.
class RunTest : public GameTest {
 protected:
  using HUD_STATUS = Ostrel::UI::HUD_STATUS;

  /// Loads the game onto the home page of that floor, counted from 1 as the screen does. With `rooms`, which are
  /// resource paths, they take the place of the first building's plan for the floor, after its start room.
  void BeginAt(int building, int floor, const std::vector<std::string>& rooms = {});

  void WaitFor(HUD_STATUS page);

  /// Taps the control whose path has that ending, as soon as a finger can reach it.
  void Tap(std::string_view control);
  void StartRun() { Tap("Home/Start"); }

  /// Holds a finger down until `condition` holds.
  void WalkUntil(const std::function<bool()>& condition);
  void WalkToElevator();

  /// A member of the driver's `state`, as text.
  std::string State(std::string_view key) { return Do("state")[key].AsText(); }
  int Keys() { return Do("state")["keys"].AsInt(); }

  static engine::Ref<Ostrel::MyGameController> Controller() { return Ostrel::MyGameController::Instance(); }
  static engine::Ref<Ostrel::LevelDesign::StageController> Stage() {
    return Ostrel::LevelDesign::StageController::Instance();
  }
  static HUD_STATUS Page();
  static engine::SceneObject& Agent();
  static bool IsWalkLocked();
};
