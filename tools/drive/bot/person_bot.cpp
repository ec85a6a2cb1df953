#include "drive/bot/person_bot.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "drive/bot/floor_forecast.h"
#include "drive/bot/run_bot.h"
#include "drive/bot/walk_planner.h"
#include "drive/driver.h"
#include "drive/touch.h"
#include "engine/runtime/time.h"

namespace drive {
namespace {

/// Apart from the game's own draws, which come from the same seed.
constexpr std::uint64_t kStretchSalt = 0x706572736f6eULL;

}  // namespace

PersonBot::PersonBot(Driver& driver, std::size_t choice, std::uint64_t seed, Sightings& sightings)
    : _driver(driver), _choice(choice), _stretches(seed ^ kStretchSalt ^ choice), _sightings(sightings) {
  _sightings.NewTry();
}

void PersonBot::Step() {
  if (!_started) {
    // A person's looks keep no step with the game's frames.
    _started = true;
    RunUntil(_driver.GetClock().Seconds() + _stretches.Range(0.0f, static_cast<float>(kLook)));
  }
  const double look = _driver.GetClock().Seconds();
  if (IsWalkLocked()) {
    Stop();
    AnswerPrompt(_driver, _choice);
    return;
  }
  _sightings.Look(FloorRooms());
  if (engine::Time::Scale() > 0) Decide();
  RunUntil(look + kLook);
}

void PersonBot::Stop() {
  _press.reset();
  Hold(false);
}

bool PersonBot::ExpectsHeld(double time) const { return _press && time >= _press->down && time < _press->meantUp; }

void PersonBot::Decide() {
  const double now = _driver.GetClock().Seconds();
  const double landing = now + kLag;
  // Game seconds go slower than real ones while the agent aims.
  const double tickSeconds = FloorForecast::kTick / engine::Time::Scale();

  if (_press && _holding && now >= _press->meantUp) {
    // The agent walks on past the mark: the finger is lifted as soon as it can be.
    _press->meantUp = _press->up = std::min(_press->up, landing);
  }

  const int committedTicks =
      std::clamp(static_cast<int>(std::lround(kLag / tickSeconds)), 0, FloorForecast::kTicks - 1);
  std::array<bool, FloorForecast::kTicks> committed{};
  for (int tick = 0; tick < committedTicks; ++tick) committed[tick] = ExpectsHeld(now + (tick + 0.5) * tickSeconds);

  const engine::SceneObject& agent = Agent();
  const FloorForecast forecast(agent, FloorRooms(), &_sightings);
  const WalkPlan plan =
      PlanWalk(forecast, agent, _boldLooks > 0 ? 0.0f : 1.0f, std::span<const bool>(committed.data(), committedTicks));

  int walkingTicks = 0;
  while (committedTicks + walkingTicks < FloorForecast::kTicks && plan[committedTicks + walkingTicks]) ++walkingTicks;
  bool walks = walkingTicks > 0;

  _boldLooks = std::max(_boldLooks - 1, 0);
  _looksWaited = walks ? 0 : _looksWaited + 1;
  if (_looksWaited > kPatience) _boldLooks = kBoldSpell;
  if (_looksWaited > kDespair) {
    walks = true;
    walkingTicks = FloorForecast::kTicks;
  }

  const double meantUp = landing + walkingTicks * tickSeconds;
  if (!walks) {
    // A change of plan lifts the finger as soon as it can; a press that ends as it was meant to is left to the hand,
    // which times it no better than the press's stretch.
    const bool stopsSooner = _press && landing < _press->meantUp - tickSeconds / 2;
    if (stopsSooner && ExpectsHeld(landing)) _press->meantUp = _press->up = std::max(landing, _press->down);
  } else if (!_press) {
    const float stretch = _stretches.Range(kShortestPress, kLongestPress);
    _press = Press{landing, meantUp, landing + (meantUp - landing) * stretch, stretch};
  } else if (meantUp > _press->meantUp) {
    _press->meantUp = meantUp;
    _press->up = std::max(landing, _press->down + (meantUp - _press->down) * _press->stretch);
  }
}

void PersonBot::RunUntil(double time) {
  // Half a frame short, so that rounding never costs a whole one.
  const double end = time - 0.5 / Driver::kFramesPerSecond;
  while (_driver.GetClock().Seconds() < end) {
    const double now = _driver.GetClock().Seconds();
    if (_press && now >= _press->up) {
      _press.reset();
      if (_holding) {
        Hold(false);
        continue;
      }
    }
    if (_press && !_holding && now >= _press->down) {
      Hold(true);
      continue;
    }
    _driver.RunFrame();
  }
}

void PersonBot::Hold(bool held) {
  if (std::exchange(_holding, held) == held) return;
  held ? Down(_driver, kThumb) : Up(_driver);
}

}  // namespace drive
