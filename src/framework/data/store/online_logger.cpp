/*
 * Keeps a log for each run on staff installs and sends those of earlier runs. The ids of the runs
 * are a list in `DataSave`, and each id names one log object in `DataCache`. At construction the
 * old logs are pruned, the rest are posted, the new run's id is listed, and only then does the
 * logger listen for messages. From there each message rewrites the run's log, which stays until
 * the service accepts it or the limit drops it.
 */
#include "framework/data/store/online_logger.h"

#include <fmt/chrono.h>

#include "engine/runtime/application.h"
#include "engine/runtime/time.h"
#include "framework/data/backoffice/web/web_request.h"
#include "framework/data/store/corvanaer_checker.h"
#include "framework/data/store/data_cache.h"
#include "framework/data/store/data_save.h"

namespace Corvana::Tools::Ambit {
namespace {

using namespace Libs::JSON;
using engine::LogLevel;
using Services::CustomUserData::DataSave;
using Services::ExternalServices::CorvanaerChecker::CorvanaerChecker::IsCorvanaer;
namespace DataCache = Services::DevTools::Cache::DataCache;
using Ids = std::vector<std::int64_t>;

constexpr char idStoreKey[] = "OnlineLogger_IdStore";
constexpr char cachedLogsKey[] = "OnlineLogger_CachedLogs_";
constexpr std::size_t savedSessionsLimit = 10;
constexpr char kUploadPath[] = "/api/public/logs/save";

std::string KeyOf(std::int64_t id) { return cachedLogsKey + std::to_string(id); }

/// In the order in which the runs began.
Ids SavedIds() { return DataSave::Get(idStoreKey, Ids()); }

void RemoveFromIdStore(std::int64_t id) {
  Ids ids = SavedIds();
  std::erase(ids, id);
  DataSave::Set(idStoreKey, ids);
}

void Forget(std::int64_t id) {
  // The log goes before its id: if the run ends in between, `HandleLogsLimit` finds an id with no
  // log and drops it at the next start. The other way round, a log could stay that no id names.
  DataCache::RemoveOne(KeyOf(id));
  RemoveFromIdStore(id);
}

/// Keeps every log with an error and the newest of the others, and drops the ids that have no log.
void HandleLogsLimit() {
  Ids candidates;
  // `SavedIds` gives a list of its own, so the removals below do not disturb the loop.
  for (const std::int64_t id : SavedIds()) {
    const JSONObjectPtr saved = DataCache::GetJSONObject(KeyOf(id));
    if (!saved) {
      RemoveFromIdStore(id);
    } else if (!saved["keepSession"].ToBool()) {
      candidates.push_back(id);
    }
  }
  // Newest first, as a greater id began later: of twelve logs without an error, the two with the
  // smallest ids go.
  std::ranges::sort(candidates, std::greater());
  for (std::size_t i = savedSessionsLimit; i < candidates.size(); ++i) Forget(candidates[i]);
}

const char* NameOf(LogLevel level) {
  switch (level) {
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    case LogLevel::Exception: return "exception";
    default: return "log";
  }
}

/// ISO 8601, with the seven fractional digits that the service expects.
std::string DateText(engine::DateTime date) {
  // A date of 1500 ms splits into 1 s and a rest of 500, which gives 1970-01-01T00:00:01.5000000Z.
  // Dates hold milliseconds, so the last four digits are fixed zeros.
  const auto whole = std::chrono::floor<std::chrono::seconds>(date);
  return fmt::format("{:%Y-%m-%dT%H:%M:%S}.{:03}0000Z", fmt::gmtime(whole.time_since_epoch().count()),
                     (date - whole).count());
}

}  // namespace

void OnlineLoggerSettings::Describe(engine::TypeBuilder<OnlineLoggerSettings>& type) {
  type.Field("serviceAddress", &OnlineLoggerSettings::serviceAddress);
}

void OnlineLogger::InstantiateOnGameStart() {
  if (IsCorvanaer()) Instance();
}

OnlineLogger::OnlineLogger() {
  if (!IsCorvanaer()) return;
  engine::Log::Info("Create Logger");
  HandleLogsLimit();
  // Runs after the pruning, which drops ids without a log, and before this run's id is listed, so
  // that only earlier runs are sent.
  UploadSavedLogs();

  // A clock that was set back could give an earlier run's id, and this log would be written over that one.
  Ids ids = SavedIds();
  sessionTimeStamp = engine::Time::UtcNow().time_since_epoch().count();
  while (std::ranges::count(ids, sessionTimeStamp) > 0) ++sessionTimeStamp;
  // Listed before the first message, so the log can be found at the next start however early this
  // run ends.
  ids.push_back(sessionTimeStamp);
  DataSave::Set(idStoreKey, ids);

  cachedLogs = JSONArray::Create();
  engine::Log::OnMessage().Add([](const engine::LogEntry& entry) {
    // The log outlives the logger while the engine shuts down.
    if (OnlineLogger* logger = engine::FindGlobal<OnlineLogger>()) logger->OnLogReceived(entry);
  });
}

std::string OnlineLogger::GetCurrentLogsKey() const { return KeyOf(sessionTimeStamp); }

JSONObjectPtr OnlineLogger::GetCurrentLogsObject() const { return DataCache::GetJSONObject(GetCurrentLogsKey()); }

void OnlineLogger::UploadSavedLogs() {
  const std::string address = OnlineLoggerSettings::Instance()->serviceAddress;
  if (address.empty()) return;
  const Ids ids = SavedIds();
  for (auto id = ids.rbegin(); id != ids.rend(); ++id) Upload(*id, address + kUploadPath);
}

void OnlineLogger::Upload(std::int64_t id, const std::string& serviceURL) {
  const JSONObjectPtr request = JSONObject::Create();
  request->Add("logs", DataCache::GetJSONObject(KeyOf(id))["logs"]);
  // Copies `id` and `serviceURL`, since the answer can come after `Upload` has returned. A failure
  // leaves the log and its id in place, so a later start can try again.
  WebRequest::PostRequest(serviceURL, request).WhenSettled([=, this](const engine::Promise<JSONNodePtr>& answer) {
    if (answer.IsResolved()) {
      engine::Log::Info(fmt::format("[Online Logger] Logs with id {} sent with success !", id));
      Forget(id);
    } else {
      engine::Log::Warning(fmt::format("[Online Logger] Failed to send log with id {} to {} : {}", id, serviceURL,
                                       engine::MessageOf(answer.GetError())));
    }
    LogsSent.Raise(request, answer.IsResolved());
  });
}

void OnlineLogger::OnLogReceived(const engine::LogEntry& entry) {
  if (entry.level >= LogLevel::Error) keepLogsSession = true;

  const JSONObjectPtr line = JSONObject::Create();
  line->Set("log", entry.message);
  line->Set("deviceId", engine::Application::DeviceIdentifier());
  line->Set("deviceName", engine::Application::Device().model);
  line->Set("service", engine::Application::Project().identifier);
  line->Set("date", DateText(engine::Time::UtcNow()));
  line->Set("type", "app");
  line->Set("logType", NameOf(entry.level));
  line->Set("stackTrace", entry.context);
  line->Set("env", "prod");
  cachedLogs->Add(line);

  // Written whole at each message, with every line so far, so if a logout removes the entry, the
  // next message brings it back complete.
  const JSONObjectPtr run = JSONObject::Create();
  run->Set("keepSession", keepLogsSession);
  run->Set("sessionId", "");
  run->Set("logs", cachedLogs);
  DataCache::CacheJSONObject(GetCurrentLogsKey(), run);
}

}  // namespace Corvana::Tools::Ambit
