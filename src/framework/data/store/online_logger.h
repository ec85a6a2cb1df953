#pragma once

#include "engine/base/log.h"
#include "framework/core/json/json_ptr.h"
#include "framework/core/runtime/settings_asset_singleton.h"
#include "framework/core/runtime/singleton.h"

namespace Corvana::Tools::Ambit {

class OnlineLoggerSettings final : public HarbekData::SettingsAssetSingleton<OnlineLoggerSettings> {
 public:
  static void Describe(engine::TypeBuilder<OnlineLoggerSettings>& type);
  void OnInit() override {}

  std::string serviceAddress;  ///< The log service's scheme and host. While it is empty, logs are kept and not sent.
};

/// On staff installs, saves the run's log after every message of the main thread, so that it outlives a crash, and
/// sends the logs of earlier runs to the log service. Elsewhere an instance does nothing.
class OnlineLogger : public Class::Singleton<OnlineLogger> {
 public:
  /// What was posted, and whether the service accepted it.
  using LogsSentEvent = engine::Event<const Libs::JSON::JSONObjectPtr&, bool>;

  /// Runs before the first scene loads.
  static void InstantiateOnGameStart();

  /// The logger lasts as long as the run: this does nothing.
  static void DestroyInstance() {}

  std::string GetCurrentLogsKey() const;

  /// None before the first message.
  Libs::JSON::JSONObjectPtr GetCurrentLogsObject() const;

  LogsSentEvent LogsSent;

 private:
  friend OnlineLogger& engine::Global<OnlineLogger>();

  OnlineLogger();

  void UploadSavedLogs();
  void Upload(std::int64_t id, const std::string& serviceURL);
  void OnLogReceived(const engine::LogEntry& entry);

  std::int64_t sessionTimeStamp = 0;  ///< Names this run's log: when it began, in milliseconds since 1970.
  Libs::JSON::JSONArrayPtr cachedLogs;
  bool keepLogsSession = false;  ///< The run had an error, so its log stays until the service has it.
};

}  // namespace Corvana::Tools::Ambit
