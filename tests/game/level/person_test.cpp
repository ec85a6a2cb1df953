/*
 * Tests the bots that play as a person would: what they remember of the guards, how late they
 * react and what a whole play reports. `Sightings` gathers looks at the floor, tick by tick
 * forecasts from it are held against `FloorForecast`, and `PersonBot` and the `play` command are
 * run for timing and results. Looks have to be taken at steady intervals while the run goes on.
 */
#include "drive/bot/person_bot.h"
#include "drive/bot/play.h"
#include "drive/bot/run_bot.h"
#include "drive/bot/sightings.h"
#include "engine/input/input.h"
#include "game/level/characters/guy.h"
#include "game/level/flow/game_flow.h"
#include "game/level/paths/sweep.h"
#include "run_test.h"

namespace {

using drive::FloorForecast;

constexpr double kLook = drive::PersonBot::kLook;

/// Of the guard of the lookout room who first looks from the path, as its data gives it.
constexpr double kLookoutPeriod = 6;

/// That guard, who turns by a `Sweep`.
engine::Ref<Ostrel::Guy> FirstGuard() {
  // Found by a part of the object's path, so renaming the room or the guard in the data yields
  // null, which the caller asserts against.
  for (const auto& guy : engine::FindObjectsOfType<Ostrel::Guy>()) {
    if (guy->Owner().Path().find("lookout/First") != std::string::npos) return guy;
  }
  return nullptr;
}

// The largest angle at any one tick, not an average, so a single badly foreseen turn counts. Both
// tracks must hold at least `ticks` entries.
float WorstTurn(const FloorForecast::Track& expected, const FloorForecast::Track& truth, std::size_t ticks) {
  float worst = 0;
  for (std::size_t tick = 0; tick < ticks; ++tick) {
    worst = std::max(worst, engine::Angle(expected[tick].forward, truth[tick].forward));
  }
  return worst;
}

TEST_F(RunTest, APlayerWhoHasWatchedAGuardRepeatHimselfForeseesHisTurnsAndNotBefore) {
  BeginAt(1, 2, {"rooms/tense/lookout"});
  StartRun();
  const auto guard = FirstGuard();
  ASSERT_TRUE(guard);
  ASSERT_TRUE(guard->GetComponentInParent<Sweep>());
  const double period = kLookoutPeriod;

  drive::Sightings sightings;
  sightings.NewTry();
  const auto watch = [&](double seconds) {
    for (double watched = 0; watched < seconds; watched += kLook) {
      sightings.Look(drive::FloorRooms());
      Wait(kLook);
    }
    // One more look after the last wait, so that the memory is up to date at the moment when the
    // forecasts are compared.
    sightings.Look(drive::FloorRooms());
  };
  watch(period);
  ASSERT_TRUE(sightings.Knows(guard->GetTransform()));
  EXPECT_FALSE(sightings.PeriodOf(guard->GetTransform())) << "a single period proves no rhythm";

  // The second period brings the repetition: after 6 s the guard is known without a rhythm, after
  // about 12 s the rhythm is found.
  watch(period);
  const auto found = sightings.PeriodOf(guard->GetTransform());
  ASSERT_TRUE(found);
  EXPECT_NEAR(*found, period, 0.1);
  // Foreseen with no wait since the last look, so both tracks start from the same moment.
  const FloorForecast::Track truth = FloorForecast::Foresee(guard->GetTransform());
  EXPECT_LT(WorstTurn(sightings.Expect(guard->GetTransform()), truth, truth.size()), 6);

  // On the next try he knows the rhythm, and finds where in it the guard is from a few seconds of watching.
  sightings.NewTry();
  // 3.5 s is little more than half of the 6 s period, too short to show a repetition, so the
  // rhythm must come from the try before.
  watch(3.5);
  EXPECT_LT(
      WorstTurn(sightings.Expect(guard->GetTransform()), FloorForecast::Foresee(guard->GetTransform()), truth.size()),
      6);
}

TEST_F(RunTest, APersonsFingerGoesDownAQuarterOfASecondAfterTheLookThatCalledForIt) {
  BeginAt(1, 1);
  StartRun();
  ASSERT_TRUE(driver->WaitUntil([] { return drive::IsFreeToWalk(); }, 10));
  drive::Sightings sightings;
  drive::PersonBot bot(*driver, 0, 1, sightings);
  const double start = driver->GetClock().Seconds();
  while (!engine::Input::FindFinger(0) && driver->GetClock().Seconds() - start < 2) bot.Step();
  bot.Stop();
  // The first look comes within one look's time of the start.
  const double pressed = driver->GetClock().Seconds() - start;
  EXPECT_GE(pressed, drive::PersonBot::kLag);
  // One look's time covers the wait for the first look, the other is leeway.
  EXPECT_LE(pressed, drive::PersonBot::kLag + 2 * kLook);
}

TEST_F(RunTest, APersonsPlayTellsTheTriesAndTheRoomsOfEachFloor) {
  BeginAt(1, 1);
  const engine::Node answer = Do("play 2 person");
  const auto& floors = answer["floors"].Items();
  ASSERT_EQ(floors.size(), 2u);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(floors[i]["building"].AsInt(), 1);
    EXPECT_EQ(floors[i]["floor"].AsInt(), i + 1);
    EXPECT_TRUE(floors[i]["passed"].AsBool());
    // A passed floor took one try more than it had losses: two entries in `lostAt` mean three
    // tries.
    EXPECT_EQ(floors[i]["tries"].AsInt(), 1 + static_cast<int>(floors[i]["lostAt"].Items().size()));
  }
  EXPECT_EQ(floors[0]["rooms"][0].AsText(), "p1_first_steps");
}

}  // namespace
