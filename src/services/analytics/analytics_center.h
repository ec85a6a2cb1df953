#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/async/promise.h"
#include "services/analytics/parameter_map.h"

namespace Corvana::Services::ExternalServices::Analytics {

class IAnalyticsProvider;

/// The one way to the analytics providers. An operation waits until the hub exists and each provider is ready; its
/// caller never waits, and a provider's failure is logged and goes no further.
class AnalyticsCenter final {
 public:
  /// Provider names.
  using Route = std::vector<std::string>;
  using PropertyValue = std::variant<int, float, bool, std::string>;

  /// What the player was last doing. Every event carries those of the three that are set.
  struct Context {
    std::string lastModeNameStarted;
    int lastLevelStarted = -1;
    std::string lastOpenedMenuName;
  };

  ~AnalyticsCenter();

  /// Makes the hub and its providers; later calls do nothing.
  static void Init();

  static Context& CurrentContext();

  /// Counts the event, normalises its name and keys, and adds the standard parameters. The caller's own map is changed
  /// by this, unless it is a temporary.
  static void SendEvent(const std::string& key, const Route& providers, float value, ParameterMap& parameters);
  static void SendEvent(const std::string& key, const Route& providers, float value, ParameterMap&& parameters = {}) {
    SendEvent(key, providers, value, parameters);
  }
  static void SendGamePlayEvent(const std::string& key, float value, ParameterMap& parameters);
  static void SendGamePlayEvent(const std::string& key, float value, ParameterMap&& parameters = {}) {
    SendGamePlayEvent(key, value, parameters);
  }
  static void SendUAEvent(const std::string& key, float value, ParameterMap& parameters);
  static void SendUAEvent(const std::string& key, float value, ParameterMap&& parameters = {}) {
    SendUAEvent(key, value, parameters);
  }

  /// These resolve once the hub has taken the operation, which may be before a provider has.
  static engine::Promise<> SetUserProperty(const std::string& key, PropertyValue value, Route providers = {});
  static engine::Promise<> SaveUserProperties(Route providers = {});
  static engine::Promise<> SendTransaction(const std::string& productId, const std::string& currencyCode, int quantity,
                                           double unitPrice, const std::string& transactionId,
                                           const std::string& receipt, const std::string& signature);

  static Route GetGamePlayProviders();
  static Route GetGamePlayProviders(std::string_view except);
  static Route GetUAProviders();

  /// Runs `callback` when that provider is ready. Does nothing before `Init`.
  static void RegisterProvidersInitCallBack(const std::string& providerName, std::function<void()> callback);

  /// Whole seconds since 1970.
  static std::string GetCurrentUtcTimestamp();

 private:
  using Delivery = std::function<void(IAnalyticsProvider&)>;

  AnalyticsCenter();

  static Route GetAllProviders();
  static engine::Promise<> WhenHubExists(std::function<void(AnalyticsCenter&)> action);
  static engine::Promise<> DeliverToAll(Route providers, Delivery delivery);

  /// Does nothing when there is no provider of that name.
  void Deliver(const std::string& name, Delivery delivery);

  engine::OrderedMap<std::string, std::unique_ptr<IAnalyticsProvider>> _providers;
};

}  // namespace Corvana::Services::ExternalServices::Analytics
