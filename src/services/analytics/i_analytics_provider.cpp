/*
 * Runs initialization callbacks at once for a ready provider, and otherwise holds them until the
 * provider flushes them.
 */
#include "services/analytics/i_analytics_provider.h"

#include "framework/core/log/harbek_log.h"

namespace Corvana::Services::ExternalServices::Analytics {

void IAnalyticsProvider::RegisterInitializationCallBack(std::function<void()> callback) {
  // An empty function is dropped here, since calling one in a later flush would throw
  // `std::bad_function_call`.
  if (!callback) return;
  if (IsReady()) return callback();
  initCallBacks.push_back(std::move(callback));
}

void IAnalyticsProvider::WarningAboutNullConfig() const {
  HarbekLog::LogWarning(HarbekLog::LogSource::Analytics,
                        "No AnalyticsConfigTemplate attached to the " + Name() + " provider.");
}

void IAnalyticsProvider::FlushInitCallBacks() {
  // A copy, since a callback may register another.
  for (const auto& callback : std::vector(initCallBacks)) callback();
}

}  // namespace Corvana::Services::ExternalServices::Analytics
