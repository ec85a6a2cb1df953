#include "drive/bot/play.h"

#include "drive/bot/advert_watcher.h"
#include "drive/bot/run_bot.h"
#include "drive/controls.h"
#include "drive/driver.h"
#include "drive/home_bot.h"
#include "game/level/flow/game_flow.h"
#include "game/level/pages/page_flow_controller.h"

namespace drive {
namespace {

using Ostrel::UI::HUD_STATUS;

constexpr double kLongestStall = 600;
constexpr double kGlance = 0.25;
constexpr std::string_view kCloseAdvert = "HostAdvert/Close";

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

}  // namespace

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
  const double start = driver.GetClock().Seconds();
  double lastPass = start;
  bool isFirstTry = true;
  for (int runs = 0; report.passed < floors || Page() != HUD_STATUS::HOME;) {
    CheckProgress(driver, lastPass);
    if (style.watchesAdverts && watcher.TakeOffer(driver)) continue;
    if (CloseInterruption(driver)) continue;
    if (!IsRunning()) {
      StepBetweenRuns(driver);
      continue;
    }

    const bool isReckless = style.reckless && isFirstTry;
    watcher.Forget();
    isFirstTry = PlayRun(driver, isReckless, runs++, style.presses, &report);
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
