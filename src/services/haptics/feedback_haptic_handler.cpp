/*
 * Turns a kind of feedback into a call to the platform's vibrator service. `Trigger` makes sure of
 * the one-time set-up, then `TriggerFeedbackGenerator` logs the request and hands the id to a hook
 * that leads to `HandleAndroidVibration`. That picks a duration or a pattern, and `Vibrate` sends
 * it to the host. One global `State` holds the host, the vibrator and the two flags.
 */
#include "services/haptics/feedback_haptic_handler.h"

#include <fmt/format.h>

#include "engine/base/global.h"
#include "engine/base/log.h"
#include "engine/platform/host.h"
#include "engine/reflect/type_builder.h"
#include "framework/core/log/harbek_log.h"

namespace Corvana::VKT::FeedbackHaptic {

void Describe(engine::TypeBuilder<FeedbackHapticType>& type) {
  using enum FeedbackHapticType;
  // `LogGenerator` uses an id as an index into this list, so the values must stay in the order of
  // the enum.
  type.Value("SelectionChange", SelectionChange)
      .Value("ImpactLight", ImpactLight)
      .Value("ImpactMedium", ImpactMedium)
      .Value("ImpactHeavy", ImpactHeavy)
      .Value("Success", Success)
      .Value("Warning", Warning)
      .Value("Failure", Failure)
      .Value("None", None);
}

namespace FeedbackHapticHandler {
namespace {

using Pattern = std::vector<std::int64_t>;

// Android's `vibrate` takes the pattern index to repeat from, and -1 means no repeat.
constexpr int kNoRepeat = -1;

// Runs while `State` is being constructed. A `HostError` becomes an empty result here, so it does
// not escape into whichever call first touches the state.
std::optional<engine::HostObject> FindVibrator(engine::Host* host) {
  if (!host) return std::nullopt;
  try {
    const engine::HostValue service = host->Call(engine::Host::kActivity, "getSystemService", {"vibrator"});
    if (const auto* object = std::get_if<engine::HostObject>(&service)) return *object;
  } catch (const engine::HostError& error) {
    engine::Log::Warning(fmt::format("The host has no vibrator: {}", error.what()));
  }
  return std::nullopt;
}

// The order of the members matters: `vibrator` is initialised from `currentActivity`, which must
// therefore be declared before it.
struct State {
  engine::Host* currentActivity = engine::CurrentHost();
  std::optional<engine::HostObject> vibrator = FindVibrator(currentActivity);
  bool Debug = true;
  bool _feedbackGeneratorsSetUp = false;
};

void Vibrate(const engine::HostArguments& arguments) {
  const State& state = engine::Global<State>();
  // A vibrator is found only through a host that is not null, so this one check covers both.
  if (state.vibrator) state.currentActivity->Call(state.vibrator->name, "vibrate", arguments);
}

void LogGenerator(std::string_view opening, int id, std::string_view closing = {}) {
  if (!Debug()) return;
  const auto types = engine::TypeOf<FeedbackHapticType>().Enumerators();
  // An id outside the enum is logged as its number: 1 gives "ImpactLight", 12 gives "12".
  const std::string name = id >= 0 && id < std::ssize(types) ? types[id].name : std::to_string(id);
  HarbekLog::Log(fmt::format("{}{}{}", opening, name, closing));
}

// The native hooks. Only iOS has generators to look after.
void _instantiateFeedbackGenerator(int /*id*/) {}
void _prepareFeedbackGenerator(int /*id*/) {}
void _releaseFeedbackGenerator(int /*id*/) {}
void _triggerFeedbackGenerator(int id, bool /*advanced*/) { HandleAndroidVibration(id); }

}  // namespace

void Trigger(FeedbackHapticType feedbackHapticType) {
  Init();
  TriggerFeedbackGenerator(static_cast<int>(feedbackHapticType), false);
}

bool Debug() { return engine::Global<State>().Debug; }

void SetDebug(bool debug) { engine::Global<State>().Debug = debug; }

void Init() {
  // The flag is raised before the loop, so a second call returns at once.
  if (std::exchange(engine::Global<State>()._feedbackGeneratorsSetUp, true)) return;
  for (int id = 0; id <= static_cast<int>(FeedbackHapticType::Success); ++id) InstantiateFeedbackGenerator(id);
}

void InstantiateFeedbackGenerator(int id) {
  LogGenerator("Instantiate iOS feedback generator ", id);
  _instantiateFeedbackGenerator(id);
}

void PrepareFeedbackGenerator(int id) {
  LogGenerator("Prepare iOS feedback generator ", id);
  _prepareFeedbackGenerator(id);
}

void ReleaseFeedbackGenerator(int id) {
  LogGenerator("Release iOS feedback generator ", id);
  _releaseFeedbackGenerator(id);
}

void TriggerFeedbackGenerator(int id, bool advanced) {
  LogGenerator("Trigger iOS feedback generator ", id, fmt::format(", advanced mode: {}", advanced ? "True" : "False"));
  _triggerFeedbackGenerator(id, false);
}

void HandleAndroidVibration(int id) {
  switch (static_cast<FeedbackHapticType>(id)) {
    using enum FeedbackHapticType;
    case SelectionChange:
    // Waits 0 ms, vibrates 70, pauses 50 and vibrates 70 again: two pulses in 190 ms.
    case Success: return AndroidVibrate(Pattern{0, 70, 50, 70});
    case ImpactLight: return AndroidVibrate(300);
    case ImpactMedium: return AndroidVibrate(500);
    case ImpactHeavy: return AndroidVibrate(1000);
    case Warning:
    // Three pulses of 75 ms with two pauses of 50, 325 ms in all.
    case Failure: return AndroidVibrate(Pattern{0, 75, 50, 75, 50, 75});
    case None: return;
  }
}

void AndroidVibrate(std::int64_t milliseconds) { Vibrate({milliseconds}); }

// The host's `vibrate` is called with two arguments for a pattern, and with one for a plain
// duration.
void AndroidVibrate(const Pattern& pattern) { Vibrate({pattern, kNoRepeat}); }

}  // namespace FeedbackHapticHandler

}  // namespace Corvana::VKT::FeedbackHaptic
