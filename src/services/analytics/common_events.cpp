/*
 * Reports menus as they open and close, and counts launches in the data cache. The first
 * `OpenMenu` sends the launch's events before those of the menu; a later call first closes the
 * menu that was open, with the time it was shown. The open menu's name lives in the context that
 * `AnalyticsCenter` shares with other events, while the time it opened is kept here.
 */
#include "services/analytics/common_events.h"

#include "engine/base/global.h"
#include "engine/math/counting.h"
#include "engine/runtime/application.h"
#include "framework/core/runtime/game_timer.h"
#include "framework/data/store/data_cache.h"
#include "services/analytics/analytics_center.h"
#include "services/analytics/analytics_config_template.h"

namespace Corvana::Services::ExternalServices::Analytics::CommonEvents {
namespace {

namespace DataCache = DevTools::Cache::DataCache;
using Tools::Ambit::GameTimer::GetTime;

constexpr char kSessionCount[] = "sessionCount";

struct State {
  bool alreadyInit = false;
  float lastOpenedMenuTime = 0;
};

const char* Reachability() {
  const engine::Network network = engine::Application::Device().network;
  if (network == engine::Network::None) return "NotReachable";
  // Whatever is neither none nor carrier is reported as a local network.
  return network == engine::Network::Carrier ? "ReachableViaCarrierDataNetwork" : "ReachableViaLocalAreaNetwork";
}

void CountLaunch() {
  const auto stored = DataCache::GetJSONObject(CACHE_KEY);
  const int sessionCount = engine::CountUp(stored ? stored[kSessionCount].ToInt() : 0);
  const auto record = Libs::JSON::JSONObject::Create();
  record->Add(kSessionCount, sessionCount);
  // The record never expires and is kept on logout, so the count runs on from launch to launch
  // whoever is logged in.
  DataCache::CacheJSONObject(CACHE_KEY, record, DataCache::kNeverExpires, DevTools::Cache::TIME_UNIT::Milliseconds,
                             /*keepOnLogout=*/true);

  AnalyticsCenter::SendGamePlayEvent("reachability", 1, {{"status", Reachability()}});
  AnalyticsCenter::SendEvent("session count", AnalyticsCenter::GetGamePlayProviders(ProvidersNaming::AMPLITUDE),
                             static_cast<float>(sessionCount));
  AnalyticsCenter::SetUserProperty("session count", sessionCount);
}

}  // namespace

void OpenMenu(const std::string& menu) {
  State& state = engine::Global<State>();
  // The flag is set in the same step as it is read, so only the first call counts the launch.
  if (!std::exchange(state.alreadyInit, true)) CountLaunch();

  std::string& openMenu = AnalyticsCenter::CurrentContext().lastOpenedMenuName;
  if (!openMenu.empty()) {
    // A menu opened at 12 s and followed by another at 20 s is closed with 8, both as the event's
    // value and as "time". This must come before the assignments below, which overwrite the old
    // name and time.
    const float duration = GetTime() - state.lastOpenedMenuTime;
    AnalyticsCenter::SendGamePlayEvent("close menu", duration, {{"name", openMenu}, {"time", duration}});
  }
  // `openMenu` refers into the shared context, so this changes the context itself. An empty name
  // counts as no menu: the next call then sends no "close menu".
  openMenu = menu;
  state.lastOpenedMenuTime = GetTime();
  AnalyticsCenter::SendGamePlayEvent("open menu", 1, {{"name", menu}});
}

void SendSessionTime() { AnalyticsCenter::SendGamePlayEvent("session time", GetTime()); }

}  // namespace Corvana::Services::ExternalServices::Analytics::CommonEvents
