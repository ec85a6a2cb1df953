#pragma once

#include <exception>
#include <initializer_list>
#include <string>
#include <string_view>

#include "framework/core/extensions/text_form.h"

class ConsoleTagEnablerObject;

/// The framework's log. Each line reads "[tag]: message". Warnings and errors always print; plain messages only under
/// the tags that the `ConsoleTagEnablerObject` asset enables.
namespace HarbekLog {

/// `Harbek` is the framework's own, and the source of every call that names none.
enum class LogSource : std::int32_t {
  ABTesting,
  Ads,
  Analytics,
  ChestRoom,
  CrossPromotion,
  GDPR,
  IAP,
  Notifications,
  PatternManager,
  PopupsManager,
  Sequence,
  Harbek,
  Shop,
  Web
};
void Describe(engine::TypeBuilder<LogSource>& type);

enum class LogType : std::int32_t { Log, Warning, Error };

/// The text form of any value.
struct Text {
  template <class T>
  requires(!std::is_base_of_v<std::exception, T>) Text(const T& value)
      : form(Corvana::Tools::Extensions::TextOf(value)) {}

  std::string form;
};

/// Values that follow the message, each after a blank: `Log("gold", {amount, reason})`.
using Extras = std::initializer_list<Text>;

/// `customTag` stands in for the source's name unless it is empty.
void SubLog(std::string_view customTag, LogSource sourceTag, LogType type, const Text& text, Extras objs);

void Log(const Text& text, Extras objs = {});
void Log(LogSource tag, const Text& text, Extras objs = {});
void Log(std::string_view tag, const Text& text, Extras objs = {});
void LogWarning(const Text& text, Extras objs = {});
void LogWarning(LogSource tag, const Text& text, Extras objs = {});
void LogWarning(std::string_view tag, const Text& text, Extras objs = {});
void LogError(const Text& text, Extras objs = {});
void LogError(LogSource tag, const Text& text, Extras objs = {});
void LogError(std::string_view tag, const Text& text, Extras objs = {});
void LogError(const std::exception& e);

/// Whether a plain message may print.
bool CheckIfTagIsEnabled(LogSource tag, bool isCustomTag);

/// The filter in use: loaded on first need, and again once it has been destroyed.
engine::Ref<ConsoleTagEnablerObject> consoleTagEnablerObject();
void SetConsoleTagEnablerObject(engine::Ref<ConsoleTagEnablerObject> filter);

}  // namespace HarbekLog
