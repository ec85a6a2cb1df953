/*
 * Routes events, user properties and transactions to the analytics providers through two stages of
 * waiting. The first line holds a step until Init has created the hub, and the second, one per
 * provider, until that provider is ready. Event parameters are normalised and completed before any
 * waiting, so they describe the moment of the call. The hub, the context and the lines live in one
 * global State, and the constructor creates all providers before it configures them.
 */
#include "services/analytics/analytics_center.h"

#include <fmt/format.h>

#include <deque>
#include <map>

#include "engine/base/errors.h"
#include "engine/base/global.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/math/counting.h"
#include "engine/math/random.h"
#include "engine/runtime/time.h"
#include "engine/storage/preferences.h"
#include "framework/core/log/harbek_log.h"
#include "framework/core/tools/reflection/types_getter.h"
#include "framework/data/store/corvanaer_checker.h"
#include "services/analytics/analytics_provider_config.h"
#include "services/analytics/event_parameters_keys.h"
#include "services/analytics/i_analytics_provider.h"

namespace Corvana::Services::ExternalServices::Analytics {
namespace {

constexpr float kHubPollSeconds = 0.2f;
constexpr float kProviderPollSeconds = 0.05f;

/// Steps that wait for one condition. They share a single poll, so that they run in the order in which they came.
struct WaitingLine {
  // Asked again before each step, not just once for the line.
  std::function<bool()> isOpen;
  float pollSeconds = 0;
  std::string owner;  ///< For the log.
  // The step being run stays at the front until it has finished.
  std::deque<std::function<void()>> steps;

  void Join(std::function<void()> step) {
    steps.push_back(std::move(step));
    // Only a step that joins an empty line starts serving. One that joins during a poll delay or
    // from inside a running step makes the size at least 2, and the serving already under way
    // picks it up.
    if (steps.size() == 1) Serve();
  }

  void Serve() {
    while (!steps.empty()) {
      try {
        if (!isOpen()) {
          // The delayed call holds this line's address, so a line must not move once it has been
          // joined. State holds the hub's line as a member, and std::map keeps its elements in
          // place.
          engine::Delay(pollSeconds).Then([this] { Serve(); }).Done();
          return;
        }
        steps.front()();
      } catch (...) {
        engine::Log::Exception(std::current_exception(), owner);
      }
      // Also reached after an exception, so a failing step is logged and dropped instead of
      // blocking those behind it.
      steps.pop_front();
    }
  }
};

// The context and the lines can be used before Init; only _instance is null until then.
struct State {
  std::unique_ptr<AnalyticsCenter> _instance;
  AnalyticsCenter::Context context;
  WaitingLine hubLine{[this] { return _instance != nullptr; }, kHubPollSeconds, "AnalyticsCenter", {}};
  std::map<std::string, WaitingLine> providerLines;
};

/// The in-house service wants an id with everything that it is sent.
bool WantsId(const std::string& providerName) {
  return engine::ToLower(providerName).find("corvalytics") != std::string::npos;
}

// Joins the time in seconds, an underscore and four random numbers in hexadecimal, each padded to
// at least eight digits, so that 255 reads 000000ff.
std::string NewEventId() {
  std::string id = AnalyticsCenter::GetCurrentUtcTimestamp() + "_";
  for (int half = 0; half < 2; ++half) {
    engine::Random random = engine::Random::Fresh();
    for (int word = 0; word < 2; ++word) id += fmt::format("{:08x}", random.NextBits());
  }
  return id;
}

std::string NormaliseName(std::string_view name) { return engine::ToLower(engine::ReplaceAll(name, "_", " ")); }

// Drops parameters without a value and brings the other keys to one form: "Level_Id" becomes
// "level id", while "level_id" stays. Renamed entries wait in a second map, so the loop does not
// meet them again.
void NormaliseKeys(ParameterMap& parameters) {
  ParameterMap renamed;
  for (auto entry = parameters.begin(); entry != parameters.end();) {
    const auto& [key, value] = *entry;
    const bool present = !std::holds_alternative<std::monostate>(value);
    // A key that is one lower-case word keeps its underscores.
    const bool plain = key.find(' ') == std::string::npos && engine::ToLower(key) == key;
    if (present && (plain || NormaliseName(key) == key)) {
      ++entry;
      continue;
    }
    // Copies the value before the erase, which destroys what key and value refer to.
    if (present) renamed.insert_or_assign(NormaliseName(key), value);
    entry = parameters.erase(entry);
  }
  // A renamed key replaces an entry that already had that name.
  for (auto& [key, value] : renamed) parameters.insert_or_assign(key, std::move(value));
}

// Counts the event in the preferences under its normalised name, so "Level_Start" and "level
// start" share a counter. The count advances even if no provider receives the event. These
// parameters overwrite the caller's under the same keys.
void AddStandardParameters(const std::string& eventName, ParameterMap& parameters) {
  const std::string counterKey = "event_occurence_" + eventName;
  const int count = engine::CountUp(engine::Preferences::GetInt(counterKey));
  engine::Preferences::SetInt(counterKey, count);
  parameters[EventParametersKeys::EVENT_OCC] = count;

  const AnalyticsCenter::Context& context = AnalyticsCenter::CurrentContext();
  if (!context.lastOpenedMenuName.empty()) parameters[EventParametersKeys::MENU] = context.lastOpenedMenuName;
  if (!context.lastModeNameStarted.empty()) parameters[EventParametersKeys::MODE] = context.lastModeNameStarted;
  // Level 0 is a real level; a negative number leaves the parameter out.
  if (context.lastLevelStarted >= 0) parameters[EventParametersKeys::LEVEL] = context.lastLevelStarted;
}

// Keeps the order of the configurations and skips null entries.
template <class Includes>
AnalyticsCenter::Route RouteOf(Includes includes) {
  AnalyticsCenter::Route route;
  for (const auto& config : AnalyticsProviderConfig::Instance()->configurations) {
    if (config && includes(*config)) route.push_back(config->Name());
  }
  return route;
}

// Uses the first configuration whose name matches, ignoring case. A provider without one is not
// initialised.
void Configure(IAnalyticsProvider& provider) {
  const std::string name = engine::ToLower(provider.Name());
  for (const auto& config : AnalyticsProviderConfig::Instance()->configurations) {
    if (!config || engine::ToLower(config->Name()) != name) continue;
    provider.SetUserConsent(true);
    provider.Init(config);
    return;
  }
}

}  // namespace

AnalyticsCenter::AnalyticsCenter() {
  for (const engine::Type* type :
       Tools::Ambit::PostProcess::TypesGetter::GetTypesThatInheritFrom<IAnalyticsProvider>()) {
    try {
      auto provider = type->CreateAs<IAnalyticsProvider>();
      const std::string name = provider->Name();
      // The catch below logs this, so the first provider of a name stays and the later one is
      // discarded.
      if (_providers.contains(name)) throw engine::InvalidOperationError("another provider is named " + name);
      _providers.try_emplace(name, std::move(provider));
    } catch (...) {
      engine::Log::Exception(std::current_exception(), type->Name());
    }
  }
  for (const auto& [name, provider] : _providers) {
    try {
      Configure(*provider);
    } catch (...) {
      // A provider that fails here stays in the map, and the next ones are still configured.
      engine::Log::Exception(std::current_exception(), name);
    }
  }
}

AnalyticsCenter::~AnalyticsCenter() = default;

// A second call changes nothing.
void AnalyticsCenter::Init() {
  State& state = engine::Global<State>();
  if (state._instance) return;
  state._instance.reset(new AnalyticsCenter());
  // Joins behind steps queued before Init, which run at the line's next poll.
  SetUserProperty("is Corvanaer", CorvanaerChecker::CorvanaerChecker::IsCorvanaer());
}

AnalyticsCenter::Context& AnalyticsCenter::CurrentContext() { return engine::Global<State>().context; }

// Changes the caller's map: its keys are normalised and the standard parameters are added to it.
void AnalyticsCenter::SendEvent(const std::string& key, const Route& providers, float value, ParameterMap& parameters) {
  if (providers.empty()) {
    HarbekLog::LogWarning(HarbekLog::LogSource::Analytics, "No providers defined, not sending anything!");
  }
  const std::string name = NormaliseName(key);
  // Once before the keys are normalised and once after, for a key such as "Menu".
  EventParametersKeys::RenameForbiddenKeys(key, parameters, EventParametersKeys::eventReservedKeys);
  NormaliseKeys(parameters);
  EventParametersKeys::RenameForbiddenKeys(key, parameters, EventParametersKeys::eventReservedKeys);
  AddStandardParameters(name, parameters);

  // Captures copies, because the step may run after the caller's variables are gone.
  WhenHubExists([name, providers, value, parameters](AnalyticsCenter& hub) {
    if (providers.empty())
      return engine::Log::Warning("Event " + name + " couldn't be sent because no provider was given.");
    // Made once per event, so all providers that want an id get the same one.
    const std::string id = NewEventId();
    for (const std::string& providerName : providers) {
      // Each provider has its own copy, which keeps the added id from the others.
      ParameterMap copy = parameters;
      if (WantsId(providerName)) {
        EventParametersKeys::RenameForbiddenKeys(name, copy, std::array<std::string_view, 1>{"id"});
        copy["id"] = id;
      }
      hub.Deliver(providerName, [name, value, copy = std::move(copy)](IAnalyticsProvider& provider) {
        provider.SendEvent(name, value, copy);
      });
    }
  });
}

void AnalyticsCenter::SendGamePlayEvent(const std::string& key, float value, ParameterMap& parameters) {
  SendEvent(key, GetGamePlayProviders(), value, parameters);
}

void AnalyticsCenter::SendUAEvent(const std::string& key, float value, ParameterMap& parameters) {
  SendEvent(key, GetUAProviders(), value, parameters);
}

engine::Promise<> AnalyticsCenter::SetUserProperty(const std::string& key, PropertyValue value, Route providers) {
  return DeliverToAll(std::move(providers), [key, value](IAnalyticsProvider& provider) {
    // The visit calls the provider's overload for the type that the value holds.
    std::visit([&](const auto& typed) { provider.SetUserProperty(key, typed); }, value);
  });
}

engine::Promise<> AnalyticsCenter::SaveUserProperties(Route providers) {
  return DeliverToAll(std::move(providers), &IAnalyticsProvider::SaveUserProperties);
}

engine::Promise<> AnalyticsCenter::SendTransaction(const std::string& productId, const std::string& currencyCode,
                                                   int quantity, double unitPrice, const std::string& transactionId,
                                                   const std::string& receipt, const std::string& signature) {
  // The provider list is taken at the call, not when the hub appears.
  return WhenHubExists([=, providers = GetAllProviders()](AnalyticsCenter& hub) {
    std::string id = transactionId;
    for (const std::string& name : providers) {
      // Keeps the caller's id if there is one. Otherwise it is filled in at most once, and
      // providers later in the list share it.
      if (id.empty() && hub._providers.contains(name) && WantsId(name)) id = NewEventId();
      hub.Deliver(name, [=](IAnalyticsProvider& provider) {
        provider.SendTransaction(productId, currencyCode, quantity, unitPrice, id, receipt, signature);
      });
    }
  });
}

AnalyticsCenter::Route AnalyticsCenter::GetGamePlayProviders() {
  return RouteOf([](const AnalyticsConfigTemplate& config) { return config.UseForGamePlay(); });
}

AnalyticsCenter::Route AnalyticsCenter::GetGamePlayProviders(std::string_view except) {
  Route route = GetGamePlayProviders();
  // Compares names exactly, including case; a name not in the route changes nothing.
  std::erase(route, except);
  return route;
}

AnalyticsCenter::Route AnalyticsCenter::GetUAProviders() {
  return RouteOf([](const AnalyticsConfigTemplate& config) { return config.UseForUA(); });
}

AnalyticsCenter::Route AnalyticsCenter::GetAllProviders() {
  return RouteOf([](const AnalyticsConfigTemplate&) { return true; });
}

// Needs Init to have run: without a hub the callback is dropped, not queued.
void AnalyticsCenter::RegisterProvidersInitCallBack(const std::string& providerName, std::function<void()> callback) {
  const AnalyticsCenter* hub = engine::Global<State>()._instance.get();
  if (!hub) return;
  if (hub->_providers.contains(providerName)) {
    hub->_providers.at(providerName)->RegisterInitializationCallBack(std::move(callback));
  } else {
    engine::Log::Warning("The provider '" + providerName + "' you registered a CallBack for can't be found");
  }
}

std::string AnalyticsCenter::GetCurrentUtcTimestamp() {
  return std::to_string(
      std::chrono::duration_cast<std::chrono::seconds>(engine::Time::UtcNow().time_since_epoch()).count());
}

// Runs the action at once if the hub exists and no step is waiting. For deliveries the promise
// resolves when they have joined the providers' lines, which can be before a provider is ready to
// take them.
engine::Promise<> AnalyticsCenter::WhenHubExists(std::function<void(AnalyticsCenter&)> action) {
  State& state = engine::Global<State>();
  const engine::Promise<> taken;
  state.hubLine.Join([&state, taken, action = std::move(action)] {
    action(*state._instance);
    taken.Resolve();
  });
  return taken;
}

engine::Promise<> AnalyticsCenter::DeliverToAll(Route providers, Delivery delivery) {
  return WhenHubExists([providers = std::move(providers), delivery = std::move(delivery)](AnalyticsCenter& hub) {
    for (const std::string& name : providers) hub.Deliver(name, delivery);
  });
}

void AnalyticsCenter::Deliver(const std::string& name, Delivery delivery) {
  // A route comes from the configurations, so it can name a provider that was not created; it is
  // skipped.
  if (!_providers.contains(name)) return;
  IAnalyticsProvider& provider = *_providers.at(name);
  const WaitingLine fresh{[&provider] { return provider.IsReady(); }, kProviderPollSeconds, name, {}};
  // Only the first delivery to a provider inserts the fresh line; later ones get the existing line
  // with its queue, which keeps their order.
  WaitingLine& line = engine::Global<State>().providerLines.try_emplace(name, fresh).first->second;
  line.Join([&provider, delivery = std::move(delivery)] { delivery(provider); });
}

}  // namespace Corvana::Services::ExternalServices::Analytics
