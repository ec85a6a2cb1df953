/*
 * Builds log lines, filters the plain ones and hands the rest to engine::Log. The Log, LogWarning
 * and LogError overloads all end in SubLog, which picks the level, asks CheckIfTagIsEnabled about
 * plain messages and joins the text with its extras. The filter is kept in global state, and
 * consoleTagEnablerObject fills it when it is empty.
 */
#include "framework/core/log/harbek_log.h"

#include "engine/assets/resources.h"
#include "engine/base/global.h"
#include "engine/base/log.h"
#include "framework/core/log/console_tag_enabler_object.h"

namespace HarbekLog {
namespace {

constexpr std::string_view kFilterPath = "Console/ConsoleTagEnablerObject";

struct State {
  engine::Ref<ConsoleTagEnablerObject> filter;
};

}  // namespace

// Lists all 14 enumerators under their own spelling, so a new one needs a line here too.
void Describe(engine::TypeBuilder<LogSource>& type) {
  type.Value("ABTesting", LogSource::ABTesting)
      .Value("Ads", LogSource::Ads)
      .Value("Analytics", LogSource::Analytics)
      .Value("ChestRoom", LogSource::ChestRoom)
      .Value("CrossPromotion", LogSource::CrossPromotion)
      .Value("GDPR", LogSource::GDPR)
      .Value("IAP", LogSource::IAP)
      .Value("Notifications", LogSource::Notifications)
      .Value("PatternManager", LogSource::PatternManager)
      .Value("PopupsManager", LogSource::PopupsManager)
      .Value("Sequence", LogSource::Sequence)
      .Value("Harbek", LogSource::Harbek)
      .Value("Shop", LogSource::Shop)
      .Value("Web", LogSource::Web);
}

void SubLog(std::string_view customTag, LogSource sourceTag, LogType type, const Text& text, Extras objs) {
  engine::LogLevel level = engine::LogLevel::Info;
  // Errors and warnings are settled before the filter is asked, so they do not cause it to load.
  // The caller has already built the text forms, so a disabled tag saves just the joining and the
  // write.
  if (type == LogType::Error) {
    level = engine::LogLevel::Error;
  } else if (type == LogType::Warning) {
    level = engine::LogLevel::Warning;
  } else if (!CheckIfTagIsEnabled(sourceTag, !customTag.empty())) {
    return;
  }
  std::string message = text.form;
  for (const Text& extra : objs) message.append(" ").append(extra.form);
  // A source name is lowered but a custom tag keeps its case: tag "Net", text "up" and an extra
  // "3" give "[Net]: up 3".
  const std::string tag = customTag.empty() ? engine::ToLower(Text(sourceTag).form) : std::string(customTag);
  engine::Log::Write(level, fmt::format("[{0}]: {1}", tag, message));
}

void Log(const Text& text, Extras objs) { Log(LogSource::Harbek, text, objs); }

void Log(LogSource tag, const Text& text, Extras objs) { SubLog({}, tag, LogType::Log, text, objs); }

void Log(std::string_view tag, const Text& text, Extras objs) {
  // The source matters here just when `tag` is empty: the line then prints as Harbek's and obeys
  // that source's switch instead of the one for custom tags.
  SubLog(tag, LogSource::Harbek, LogType::Log, text, objs);
}

void LogWarning(const Text& text, Extras objs) { LogWarning(LogSource::Harbek, text, objs); }

void LogWarning(LogSource tag, const Text& text, Extras objs) { SubLog({}, tag, LogType::Warning, text, objs); }

void LogWarning(std::string_view tag, const Text& text, Extras objs) {
  SubLog(tag, LogSource::Harbek, LogType::Warning, text, objs);
}

void LogError(const Text& text, Extras objs) { LogError(LogSource::Harbek, text, objs); }

void LogError(LogSource tag, const Text& text, Extras objs) { SubLog({}, tag, LogType::Error, text, objs); }

void LogError(std::string_view tag, const Text& text, Extras objs) {
  SubLog(tag, LogSource::Harbek, LogType::Error, text, objs);
}

// Text refuses exception types, so an exception lands here and its message is logged under Harbek.
void LogError(const std::exception& e) { LogError(e.what()); }

bool CheckIfTagIsEnabled(LogSource tag, bool isCustomTag) {
  const auto filter = consoleTagEnablerObject();
  return isCustomTag ? filter->AreCustomTagsEnabled() : filter->IsTagEnabled(tag);
}

engine::Ref<ConsoleTagEnablerObject> consoleTagEnablerObject() {
  // A reference, so that the assignments below update the global state. If loading yields nothing,
  // a default object takes its place and stays until it is replaced or destroyed.
  auto& filter = engine::Global<State>().filter;
  if (!filter) filter = engine::Resources::Load<ConsoleTagEnablerObject>(kFilterPath);
  if (!filter) filter = engine::Resources::Create<ConsoleTagEnablerObject>();
  return filter;
}

void SetConsoleTagEnablerObject(engine::Ref<ConsoleTagEnablerObject> filter) {
  // An empty reference makes the next use load the filter again.
  engine::Global<State>().filter = filter;
}

}  // namespace HarbekLog
