/*
 * Stands in for an analytics provider and keeps what it is told, for tests to read. Recordings
 * live in a map owned by the engine's globals and keyed by provider name, so a test reaches one
 * without holding the provider. Events go to one list and the other calls, as short texts, to
 * another. Through the same recording a test sets how the provider behaves.
 */
#pragma once

#include <fmt/format.h>

#include <map>
#include <string>
#include <vector>

#include "engine/base/global.h"
#include "services/analytics/i_analytics_provider.h"

namespace Analytics = Corvana::Services::ExternalServices::Analytics;

struct RecordedEvent {
  std::string name;
  float value;
  Analytics::ParameterMap parameters;

  /// The parameters, sorted by key, as "key=value" with texts in quotes.
  std::string ParametersText() const {
    // Sorting makes the text independent of the order in the parameter map: level 3 and name "a"
    // give "level=3, name='a'".
    std::map<std::string, std::string> sorted;
    for (const auto& [key, parameter] : parameters) {
      sorted[key] = std::visit(
          [&]<class T>(const T& held) {
            if constexpr (std::is_same_v<T, std::monostate>) {
              return key + "=absent";
            } else if constexpr (std::is_same_v<T, std::string>) {
              return fmt::format("{}='{}'", key, held);
            } else {
              return fmt::format("{}={}", key, held);
            }
          },
          parameter);
    }
    std::string text;
    for (const auto& [key, entry] : sorted) text += (text.empty() ? "" : ", ") + entry;
    return text;
  }
};

/// What one provider of the running engine has received, and how it behaves.
struct Recording {
  static Recording& Of(const std::string& provider) {
    // The first lookup makes an empty recording, ready and not throwing, so a test may set it up
    // before the provider is first called. References stay valid as other names are added, since
    // map nodes do not move.
    return engine::Global<std::map<std::string, Recording>>()[provider];
  }

  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const RecordedEvent& event : events) names.push_back(event.name);
    return names;
  }

  std::vector<RecordedEvent> Named(std::string_view name) const {
    // Works on a copy: the recording keeps its events, and the result keeps their order.
    std::vector<RecordedEvent> found = events;
    std::erase_if(found, [&](const RecordedEvent& event) { return event.name != name; });
    return found;
  }

  bool ready = true;
  // Makes `SendEvent` throw, to see how the caller copes with a failing provider.
  bool throws = false;
  std::vector<RecordedEvent> events;
  std::vector<std::string> calls;  ///< Everything but events.
};

/// A subclass gives it its name.
class RecordingProvider : public Analytics::IAnalyticsProvider {
 public:
  bool IsReady() const override { return Record().ready; }
  void Init(engine::Ref<Analytics::AnalyticsConfigTemplate> config) override { Note("init " + config->Name()); }
  void SetUserConsent(bool consent) override { Note(fmt::format("consent {}", consent)); }
  void SetUserProperty(const std::string& name, int value) override { Note(fmt::format("int {} {}", name, value)); }
  void SetUserProperty(const std::string& name, float value) override { Note(fmt::format("float {} {}", name, value)); }
  void SetUserProperty(const std::string& name, bool value) override { Note(fmt::format("bool {} {}", name, value)); }
  void SetUserProperty(const std::string& name, const std::string& value) override {
    Note("text " + name + " " + value);
  }
  void SaveUserProperties() override { Note("save"); }

  // Just the product and the transaction id are noted; the other arguments are dropped.
  void SendTransaction(const std::string& productId, const std::string&, int, double, const std::string& transactionId,
                       const std::string&, const std::string&) override {
    Note("buy " + productId + " #" + transactionId);
  }

  void SendEvent(const std::string& key, float value, Analytics::ParameterMap parameters) override {
    // Thrown before anything is stored, so a failed event leaves no trace in `events`.
    if (Record().throws) throw std::runtime_error("out of order");
    Record().events.push_back({key, value, std::move(parameters)});
  }

 private:
  // Found anew by name on each call, so providers that share a name share a recording.
  Recording& Record() const { return Recording::Of(Name()); }
  void Note(std::string call) { Record().calls.push_back(std::move(call)); }
};

/// On the gameplay route and on the reduced one, with the default settings.
struct FullRouteProvider final : RecordingProvider {
  // The name must match `Name()` below, or tests would read a recording that nothing writes to.
  static Recording& Received() { return Recording::Of("GameAnalytics"); }
  std::string Name() const override { return "GameAnalytics"; }
};
