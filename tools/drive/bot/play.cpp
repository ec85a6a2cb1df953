#include "drive/bot/play.h"

#include "drive/bot/advert_watcher.h"
#include "drive/bot/person_bot.h"
#include "drive/bot/run_bot.h"
#include "drive/bot/sightings.h"
#include "drive/controls.h"
#include "drive/driver.h"
#include "drive/home_bot.h"
#include "drive/interface_report.h"
#include "game/level/floors/stage_controller.h"
#include "game/level/flow/game_flow.h"
#include "game/level/pages/page_flow_controller.h"
#include "game/progression/record/game_data_manager.h"

namespace drive {
namespace {

using Ostrel::UI::HUD_STATUS;

constexpr double kLongestStall = 600;
constexpr double kGlance = 0.25;
constexpr std::string_view kCloseAdvert = "HostAdvert/Close";
constexpr std::string_view kSkip = "Skip/Button";

/// A person who has lost a floor so many times skips it, where the game lets him.
constexpr int kMostTries = 10;
constexpr double kSkipArrival = 2;

HUD_STATUS Page() {
  const auto pages = Ostrel::UI::PageFlowController::Instance();
  return pages ? pages->Status() : HUD_STATUS::EMPTY;
}

bool IsRunning() { return Page() == HUD_STATUS::GAME && Ostrel::GameFlow::Status() == GameFlowStatus::Game; }

void CheckProgress(Driver& driver, double since) {
  if (driver.GetClock().Seconds() - since < kLongestStall) return;
  throw engine::Error("no progress for ten minutes: " + engine::WriteJson(driver.Execute("state")));
}

/// Closes what may cover any page: an advert, a page of the host, or the question whether to leave.
bool CloseInterruption(Driver& driver) {
  return TapControl(driver, kCloseAdvert) || TapControl(driver, "Buttons/Button0") || TapControl(driver, "Panel/Stay");
}

/// Does the next thing that leads to a run. It takes the plain reward, and watches no advert that it can close.
void StepBetweenRuns(Driver& driver) {
  if (Page() == HUD_STATUS::HOME) return PlayHome(driver);
  if (!TapControl(driver, "Panel/Continue")) TapControl(driver, "Lose/Retry");
  driver.Wait(kGlance);
}

/// Notes a try of the floor that is about to be played. True for its first.
bool CountTry(std::vector<FloorTries>& floors) {
  const auto stage = Ostrel::LevelDesign::StageController::Instance();
  const int building = stage->BuildingReached() + 1;
  const int floor = stage->CurrentFloorId() + 1;
  if (floors.empty() || floors.back().building != building || floors.back().floor != floor || floors.back().passed ||
      floors.back().skipped) {
    FloorTries& tries = floors.emplace_back(FloorTries{building, floor});
    tries.weapon = GameDataManager::Instance()->GetUseWeapon();
    const auto rooms = stage->GetCurrentFloor().rooms;
    for (std::size_t i = 1; i + 1 < rooms.size(); ++i) tries.rooms.push_back(rooms[i]->Name());
    if (rooms.size() == 2) tries.rooms.push_back(rooms[1]->Name());
  }
  return ++floors.back().tries == 1;
}

/// The room that the agent is in, the last whose start he has passed, and where in it, in its own space.
std::pair<std::string, engine::Vec3> PlaceOfAgent() {
  const engine::Vec3 position = Agent().GetTransform().Position();
  std::pair<std::string, engine::Vec3> place;
  for (const auto& room : Ostrel::LevelDesign::StageController::Instance()->GetCurrentFloor().rooms) {
    if (room->StartPoint().z <= position.z)
      place = {room->Name(), room->GetTransform().InverseTransformPoint(position)};
  }
  return place;
}

bool HasGivenUp(const std::vector<FloorTries>& floors) {
  return !floors.empty() && !floors.back().passed && !floors.back().skipped && floors.back().tries >= kMostTries;
}

std::optional<ControlReport> FindSkip() {
  for (ControlReport& control : ListControls()) {
    if (control.reachable && control.path.ends_with(kSkip)) return std::move(control);
  }
  return std::nullopt;
}

/// Skips a floor that has been lost too often, once its run has begun, watching the advert that the skip asks for.
/// False on a boss's floor, which cannot be skipped, and where the game offers no skip.
bool Skip(Driver& driver, AdvertWatcher& watcher) {
  if (Ostrel::LevelDesign::StageController::Instance()->CurrentFloorId() >= Ostrel::LevelDesign::kBossFloor) {
    return false;
  }
  driver.WaitUntil([] { return FindSkip().has_value(); }, kSkipArrival);
  const std::optional<ControlReport> skip = FindSkip();
  if (!skip || !watcher.Watch(driver, *skip)) return false;
  // The agent rides to the next floor, which is the one to be counted next.
  const auto stage = Ostrel::LevelDesign::StageController::Instance();
  const std::pair skipped{stage->BuildingReached(), stage->CurrentFloorId()};
  const auto hasLeft = [&] { return std::pair{stage->BuildingReached(), stage->CurrentFloorId()} != skipped; };
  if (!driver.WaitUntil(hasLeft, kLongestStall)) throw engine::Error("a skipped floor was never left");
  return true;
}

}  // namespace

bool PlayRunAsPerson(Driver& driver, int hackChoice, Sightings& sightings) {
  const double start = driver.GetClock().Seconds();
  PersonBot bot(driver, hackChoice, driver.GetOptions().seed, sightings);
  while (IsRunning()) {
    CheckProgress(driver, start);
    bot.Step();
  }
  bot.Stop();
  return Ostrel::GameFlow::Status() != GameFlowStatus::Loose;
}

bool PlayRun(Driver& driver, bool reckless, int hackChoice, bool presses, PlayReport* report) {
  const double start = driver.GetClock().Seconds();
  RunBot bot(driver, reckless, hackChoice, presses);
  if (report) bot.WatchStandStills(*report);
  while (IsRunning()) {
    CheckProgress(driver, start);
    bot.Step();
  }
  bot.Stop();
  return Ostrel::GameFlow::Status() != GameFlowStatus::Loose;
}

PlayReport Play(Driver& driver, int floors, PlayStyle style) {
  PlayReport report;
  AdvertWatcher watcher;
  std::optional<Sightings> sightings;
  const double start = driver.GetClock().Seconds();
  double lastPass = start;
  bool isFirstTry = true;
  for (int runs = 0; report.passed < floors || Page() != HUD_STATUS::HOME;) {
    CheckProgress(driver, lastPass);
    if (style.watchesAdverts && watcher.TakeOffer(driver)) continue;
    if (style.person && IsRunning() && HasGivenUp(report.floors)) {
      if (Skip(driver, watcher)) {
        report.floors.back().skipped = true;
        ++report.passed;
        lastPass = driver.GetClock().Seconds();
        continue;
      }
      // The player is stuck, and the play ends.
      break;
    }
    if (CloseInterruption(driver)) continue;
    if (!IsRunning()) {
      StepBetweenRuns(driver);
      continue;
    }

    const bool isReckless = style.reckless && isFirstTry;
    watcher.Forget();
    if (style.person) {
      if (CountTry(report.floors)) sightings.emplace();
      isFirstTry = PlayRunAsPerson(driver, runs++, *sightings);
      report.floors.back().passed = isFirstTry;
      if (!isFirstTry) report.floors.back().lostAt.push_back(PlaceOfAgent());
    } else {
      isFirstTry = PlayRun(driver, isReckless, runs++, style.presses, &report);
    }
    if (isFirstTry) {
      ++report.passed;
      lastPass = driver.GetClock().Seconds();
    } else {
      ++(isReckless ? report.recklessLost : report.lost);
    }
  }
  TapControl(driver, kCloseAdvert);
  report.seconds = driver.GetClock().Seconds() - start;
  report.adverts = watcher.Watched();
  return report;
}

}  // namespace drive
