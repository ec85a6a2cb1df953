/*
 * Plays a run with one finger, which is either down, so that the agent walks, or up. Each step
 * first deals with a locked walk, then with an arrival at a stop, and only then asks the forecast
 * and the planner whether to walk on. The game's frames advance inside the waits on the driver, so
 * a step both decides and lets time pass. The free functions at the top also serve the other bot.
 */
#include "drive/bot/run_bot.h"

#include <fmt/format.h>

#include "drive/bot/floor_forecast.h"
#include "drive/bot/play.h"
#include "drive/bot/stops.h"
#include "drive/bot/walk_planner.h"
#include "drive/controls.h"
#include "drive/driver.h"
#include "drive/interface_report.h"
#include "drive/touch.h"
#include "engine/reflect/codec.h"
#include "game/level/agent/player_path_controller.h"
#include "game/level/agent/player_skinner.h"
#include "game/level/floors/stage_controller.h"
#include "game/level/flow/game_flow.h"
#include "game/level/pages/page_flow_controller.h"

namespace drive {
namespace {

constexpr double kReadingTime = 0.6;

/// A person's presses, in seconds.
constexpr float kShortestPress = 0.2f;
constexpr float kLongestPress = 3;
constexpr double kLongestStandStill = 2;
/// A walk on to a stop that takes longer than this, in frames, is not a walk on to it.
constexpr int kMostFramesWalkingOn = 120;

/// Apart from the game's own draws, which come from the same seed.
constexpr std::uint64_t kPressSalt = 0x7072657373ULL;

}  // namespace

engine::SceneObject& Agent() { return *Ostrel::PlayerSkinner::Instance()->CurrentPlayer(); }

std::vector<engine::Ref<engine::SceneObject>> FloorRooms() {
  std::vector<engine::Ref<engine::SceneObject>> rooms;
  for (const auto& room : Ostrel::LevelDesign::StageController::Instance()->GetCurrentFloor().rooms) {
    rooms.push_back(room->Owner());
  }
  return rooms;
}

bool IsWalkLocked() { return Agent().GetComponent<Ostrel::PlayerPathController>()->IsLocked(); }

bool IsFreeToWalk() {
  const auto pages = Ostrel::UI::PageFlowController::Instance();
  return Ostrel::GameFlow::Status() == GameFlowStatus::Game && pages &&
         pages->Status() == Ostrel::UI::HUD_STATUS::GAME && !IsWalkLocked();
}

void AnswerPrompt(Driver& driver, std::size_t choice) {
  driver.Wait(kReadingTime);
  if (TapControl(driver, "/Fight")) return;

  std::vector<ControlReport> buttons = ListControls();
  std::erase_if(buttons, [](const ControlReport& control) {
    return !control.reachable || !control.object->Name().starts_with("HackButton");
  });
  // The choice wraps round: 5 among three buttons taps the one at index 2. With no button in reach
  // nothing is tapped, and the next step tries again.
  if (!buttons.empty()) Tap(driver, buttons[choice % buttons.size()].rect.Center());
}

// The choice is mixed into the seed because `Play` raises it with each run, so that retries draw
// other press lengths.
RunBot::RunBot(Driver& driver, bool reckless, std::size_t choice, bool presses)
    : _driver(driver),
      _reckless(reckless),
      _choice(choice),
      _presses(presses),
      _pressLengths(driver.GetOptions().seed ^ kPressSalt ^ choice) {}

void RunBot::Step() {
  if (IsWalkLocked()) {
    NoteMetStops();
    Hold(false);
    return AnswerPrompt(_driver, _choice);
  }
  if (_presses && _holding && LetGoOnArrival()) return;

  // Half a frame short, so that rounding never costs a whole one.
  const double nextLook = engine::Time::Now() + FloorForecast::kTick - 0.5 / Driver::kFramesPerSecond;
  // Once reckless, the planner is no longer asked, and the waiting counters stand still.
  Press(_reckless || WantsToWalk());
  const double before = _driver.GetClock().Seconds();
  // The look is due in game time, which may run slowly or stand still; the limit ends the wait
  // even then.
  _driver.WaitUntil([&] { return engine::Time::Now() >= nextLook; }, 1);
  Watch(_driver.GetClock().Seconds() - before);
}

void RunBot::Press(bool walk) {
  if (!_presses || !walk) return Hold(walk);
  const double now = _driver.GetClock().Seconds();
  if (!_holding) {
    // Drawn once for each press: down at 10 s with 1.5 drawn, the finger lifts at the first look
    // from 11.5 s on.
    _pressEnd = now + _pressLengths.Range(kShortestPress, kLongestPress);
    return Hold(true);
  }
  // The finger is lifted for this look, and goes down again at the next.
  if (now >= _pressEnd) Hold(false);
}

void RunBot::Watch(double seconds) {
  if (!_report) return;
  const engine::Vec3 position = Agent().GetTransform().Position();
  const bool stands = _holding && IsFreeToWalk() && position == _lastPosition;
  _lastPosition = position;
  _stillFor = stands ? _stillFor + seconds : 0;
  if (_stillFor < kLongestStandStill) return;
  // Starting again from zero counts a stand of five seconds twice, at two and at four.
  _stillFor = 0;
  if (_report->standStills++ == 0) _report->firstStandStill = Where();
}

bool RunBot::LetGoOnArrival() {
  for (const engine::Ref<engine::SceneObject>& stop : DrawnStops()) {
    if (std::ranges::count(_metStops, stop) > 0 || !IsDrawnOver(*stop)) continue;
    // Noted before the finger lifts, so that the bot lets go only once at each stop.
    _metStops.push_back(stop);
    Hold(false);
    // The wait comes first in the condition because it runs frames, which must happen with or
    // without a report.
    if (!IsTakenWithoutAPress() && _report && _report->arrivalWaits++ == 0)
      _report->firstArrivalWait = Where() + " by " + stop->Name();
    return true;
  }
  return false;
}

bool RunBot::IsTakenWithoutAPress() {
  if (_driver.WaitUntil(IsWalkLocked, PlayReport::kArrivalPatience)) return true;
  // Still walking on, he is not left waiting; standing, he is.
  for (int frame = 0; frame < kMostFramesWalkingOn; ++frame) {
    const engine::Vec3 before = Agent().GetTransform().Position();
    _driver.Wait(1.0 / Driver::kFramesPerSecond);
    if (IsWalkLocked()) return true;
    if (Agent().GetTransform().Position() == before) return false;
  }
  // Still walking after all those frames counts as not taken.
  return false;
}

// Called when the walk locks, so that a stop that took the agent with the finger down is not let
// go at later.
void RunBot::NoteMetStops() {
  for (const engine::Ref<engine::SceneObject>& stop : DrawnStops()) {
    if (std::ranges::count(_metStops, stop) == 0 && IsDrawnOver(*stop)) _metStops.push_back(stop);
  }
}

std::string RunBot::Where() const {
  const auto stage = Ostrel::LevelDesign::StageController::Instance();
  return fmt::format("floor {} of building {}, at {}", stage->CurrentFloorId() + 1, stage->BuildingReached() + 1,
                     engine::ToJson(Agent().GetTransform().Position()));
}

bool RunBot::WantsToWalk() {
  const engine::SceneObject& agent = Agent();
  const bool walk = ShouldWalk(FloorForecast(agent, FloorRooms()), agent, _boldTicks > 0 ? 0.0f : 1.0f);

  _boldTicks = std::max(_boldTicks - 1, 0);
  _ticksWaited = walk ? 0 : _ticksWaited + 1;
  // Set after the countdown, so the next `kBoldSpell` looks do without a margin.
  if (_ticksWaited > kPatience) _boldTicks = kBoldSpell;
  // Takes effect from the next look, and lasts for the rest of the run.
  if (_ticksWaited > kDespair) _reckless = true;
  return walk;
}

void RunBot::Hold(bool held) {
  // Touches are sent only on a change, so this may be called at every look.
  if (std::exchange(_holding, held) == held) return;
  held ? Down(_driver, kThumb) : Up(_driver);
}

}  // namespace drive
