#include "drive/bot/run_bot.h"

#include "drive/bot/floor_forecast.h"
#include "drive/bot/walk_planner.h"
#include "drive/controls.h"
#include "drive/driver.h"
#include "drive/interface_report.h"
#include "drive/touch.h"
#include "game/level/agent/player_path_controller.h"
#include "game/level/agent/player_skinner.h"
#include "game/level/floors/stage_controller.h"
#include "game/level/flow/game_flow.h"

namespace drive {
namespace {

constexpr engine::Vec2 kThumb{270, 720};
constexpr double kReadingTime = 0.6;

/// After so many ticks of standing, a narrow gap is better than none.
constexpr int kPatience = 120;
constexpr int kBoldSpell = 30;

/// After so many, there is no way on, as behind a boss's last cover with too few shots fired: it goes and loses.
constexpr int kDespair = 400;

}  // namespace

void RunBot::Step() {
  if (Ostrel::PlayerSkinner::Instance()->CurrentPlayer()->GetComponent<Ostrel::PlayerPathController>()->IsLocked()) {
    return AnswerPrompt();
  }

  // Half a frame short, so that rounding never costs a whole one.
  const double nextLook = engine::Time::Now() + FloorForecast::kTick - 0.5 / Driver::kFramesPerSecond;
  Hold(_reckless || WantsToWalk());
  _driver.WaitUntil([&] { return engine::Time::Now() >= nextLook; }, 1);
}

bool RunBot::WantsToWalk() {
  std::vector<engine::Ref<engine::SceneObject>> rooms;
  for (const auto& room : Ostrel::LevelDesign::StageController::Instance()->GetCurrentFloor().rooms) {
    rooms.push_back(room->Owner());
  }
  const engine::SceneObject& agent = *Ostrel::PlayerSkinner::Instance()->CurrentPlayer();
  const bool walk = ShouldWalk(FloorForecast(agent, rooms), agent, _boldTicks > 0 ? 0.0f : 1.0f);

  _boldTicks = std::max(_boldTicks - 1, 0);
  _ticksWaited = walk ? 0 : _ticksWaited + 1;
  if (_ticksWaited > kPatience) _boldTicks = kBoldSpell;
  if (_ticksWaited > kDespair) _reckless = true;
  return walk;
}

void RunBot::AnswerPrompt() {
  Hold(false);
  _driver.Wait(kReadingTime);
  if (TapControl(_driver, "/Fight")) return;

  std::vector<ControlReport> buttons = ListControls();
  std::erase_if(buttons, [](const ControlReport& control) {
    return !control.reachable || !control.object->Name().starts_with("HackButton");
  });
  if (!buttons.empty()) Tap(_driver, buttons[_choice % buttons.size()].rect.Center());
}

void RunBot::Hold(bool held) {
  if (std::exchange(_holding, held) == held) return;
  held ? Down(_driver, kThumb) : Up(_driver);
}

}  // namespace drive
