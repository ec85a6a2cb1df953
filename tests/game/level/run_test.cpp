/*
 * Drives the game to a known page and moves the agent by polling conditions through the driver.
 * BeginAt writes the saved progress and the floor's plan first, and only then waits for the home
 * page, so the rooms are in place while those frames run.
 */
#include "run_test.h"

#include "drive/controls.h"
#include "engine/assets/resources.h"
#include "framework/data/store/data_save.h"
#include "game/level/agent/player_path_controller.h"
#include "game/level/agent/player_skinner.h"
#include "game/progression/tutorial/guide_state.h"

using Corvana::Services::CustomUserData::DataSave;
using engine::Resources;
using Ostrel::LevelDesign::Building;
using Ostrel::LevelDesign::RoomPattern;

namespace {
constexpr double kLongWait = 30;
}

void RunTest::BeginAt(int building, int floor, const std::vector<std::string>& rooms) {
  SaveGuideState(GUIDE_STATE::END);
  // Saved numbers count from 0: BeginAt(1, 3) stores 0 and 2.
  DataSave::Set("StageNumber", building - 1);
  DataSave::Set("FloorNumber", floor - 1);
  if (!rooms.empty()) {
    auto& plan = Resources::Load<Building>("buildings/first")->floors.at(floor - 1).rooms;
    // Keeps only the start room, so the given rooms begin at pattern 1.
    plan.resize(1);
    for (const std::string& room : rooms) plan.push_back(Resources::Load<RoomPattern>(room));
  }
  WaitFor(HUD_STATUS::HOME);
}

void RunTest::WaitFor(HUD_STATUS page) {
  ASSERT_TRUE(driver->WaitUntil([&] { return Page() == page; }, kLongWait)) << "the page is " << State("page");
}

void RunTest::Tap(std::string_view control) {
  ASSERT_TRUE(driver->WaitUntil([&] { return drive::TapControl(*driver, control); }, kLongWait)) << control;
}

void RunTest::WalkUntil(const std::function<bool()>& condition) {
  Do("down 270 720");
  // An expectation rather than an assertion, so that the finger is lifted even after a timeout.
  EXPECT_TRUE(driver->WaitUntil(condition, kLongWait));
  Do("up");
}

void RunTest::WalkToElevator() {
  WalkUntil([] { return Page() == HUD_STATUS::ELEVATOR; });
}

RunTest::HUD_STATUS RunTest::Page() {
  const auto pages = Ostrel::UI::PageFlowController::Instance();
  // Pages may not exist yet while the game loads; EMPTY lets a wait keep polling.
  return pages ? pages->Status() : HUD_STATUS::EMPTY;
}

engine::SceneObject& RunTest::Agent() { return *Ostrel::PlayerSkinner::Instance()->CurrentPlayer(); }

bool RunTest::IsWalkLocked() { return Agent().GetComponent<Ostrel::PlayerPathController>()->IsLocked(); }
