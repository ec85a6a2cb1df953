#pragma once

#include <functional>
#include <string>
#include <vector>

#include "services/analytics/analytics_config_template.h"
#include "services/analytics/parameter_map.h"

namespace Corvana::Services::ExternalServices::Analytics {

/// Adapts one outside analytics service. The hub makes one of every registered subclass, and delivers to it once it is
/// ready, on the main thread. See "docs/services.md".
class IAnalyticsProvider {
 public:
  static void Describe(engine::TypeBuilder<IAnalyticsProvider>& /*type*/) {}

  virtual ~IAnalyticsProvider() = default;

  virtual bool IsReady() const = 0;

  /// Must be spelled exactly as its template's name, or the provider is initialised but on no route.
  virtual std::string Name() const = 0;
  virtual void Init(engine::Ref<AnalyticsConfigTemplate> config) = 0;
  virtual void SendTransaction(const std::string& productId, const std::string& currencyCode, int quantity,
                               double unitPrice, const std::string& transactionId, const std::string& receipt,
                               const std::string& signature) = 0;
  virtual void SendEvent(const std::string& key, float value, ParameterMap parameters) = 0;
  virtual void SetUserConsent(bool /*consent*/) {}
  virtual void SetUserProperty(const std::string& /*name*/, int /*value*/) {}
  virtual void SetUserProperty(const std::string& /*name*/, float /*value*/) {}
  virtual void SetUserProperty(const std::string& /*name*/, const std::string& /*value*/) {}
  virtual void SetUserProperty(const std::string& /*name*/, bool /*value*/) {}
  virtual void SaveUserProperties() {}

  /// Runs `callback` at once when the provider is ready, and otherwise with its next flush.
  void RegisterInitializationCallBack(std::function<void()> callback);

  engine::Ref<AnalyticsConfigTemplate> configuration;  ///< For `Init` to fill.

 protected:
  virtual void WarningAboutNullConfig() const;

  /// For the provider to call when it has become ready. The callbacks stay: a second flush runs them again.
  void FlushInitCallBacks();

 private:
  std::vector<std::function<void()>> initCallBacks;
};

}  // namespace Corvana::Services::ExternalServices::Analytics
