/*
 * Steps the engine on a virtual clock and turns lines of text into commands upon it. Waits come
 * down to RunFrame, which moves the clock by the next frame length before the engine runs, so that
 * the frame sees the new time. Lengths are either fixed or drawn from a generator seeded apart
 * from the game's. Execute turns what a command throws into an answer, while _failed remembers
 * that a frame threw.
 */
#include "drive/driver.h"

#include <fmt/format.h>

#include "app/start_up.h"
#include "drive/commands.h"
#include "drive/temporary_folder.h"
#include "engine/base/errors.h"

namespace drive {
namespace {

/// Keeps the frames' lengths apart from the game's own draws, which come from the same seed.
constexpr std::uint64_t kFrameLengthSalt = 0x6672616d65ULL;

}  // namespace

// The later members are built from _options, not from the moved-from parameter, so _options must
// stay declared before them.
Driver::Driver(app::Options options, const Customise& customise)
    : _options(std::move(options)),
      _frameLengths(_options.seed ^ kFrameLengthSalt),
      _clock(std::make_shared<engine::VirtualClock>(_options.date)) {
  if (_options.dataFolder.empty()) {
    _temporaryData = std::make_unique<TemporaryFolder>();
    _options.dataFolder = _temporaryData->Path();
  }
  // The same commands must give the same game on every machine.
  if (_options.language.empty()) _options.language = "en";

  engine::EngineSetup setup = app::MakeSetup(_options);
  setup.clock = _clock;
  setup.entropy = _options.seed;
  if (customise) customise(setup);
  _engine = std::make_unique<engine::Engine>(std::move(setup));
  _engine->Start(_options.scene);
}

// The header only declares TemporaryFolder, so deleting it needs the include here. The engine,
// declared last, is destroyed before the folder.
Driver::~Driver() = default;

double Driver::NextFrameLength() {
  if (!FramesVary()) return 1.0 / kFramesPerSecond;
  return _options.shortestFrame + (_options.longestFrame - _options.shortestFrame) * _frameLengths.NextDouble();
}

void Driver::RunFrame() {
  const double length = NextFrameLength();
  _clock->Advance(length);
  _lastFrameLength = length;
  try {
    _engine->RunFrame();
  } catch (...) {
    _failed = true;
    throw;
  }
}

void Driver::Wait(double seconds) {
  if (!FramesVary()) {
    for (auto frames = std::llround(seconds * kFramesPerSecond); frames > 0; --frames) RunFrame();
    return;
  }
  // With a shortest frame of 0.02, a wait of 0.05 may run 0.02 and 0.04 and leave -0.01; the next
  // wait of 0.05 then starts from 0.04.
  for (_owed += seconds; _owed > _options.shortestFrame / 2; _owed -= _lastFrameLength) RunFrame();
}

bool Driver::WaitUntil(const std::function<bool()>& condition, double seconds) {
  if (!FramesVary()) {
    // The condition is tested before each frame and once after the last, so 0 seconds test it
    // without running any.
    for (auto frames = std::llround(seconds * kFramesPerSecond); !condition(); --frames) {
      if (frames <= 0) return false;
      RunFrame();
    }
    return true;
  }
  const double end = _clock->Seconds() + seconds;
  while (!condition()) {
    if (_clock->Seconds() >= end) return false;
    RunFrame();
  }
  return true;
}

void Driver::Pause(double seconds) {
  _engine->SetFocus(false);
  _engine->SetPaused(true);
  _clock->Advance(seconds);
  _engine->SetPaused(false);
  _engine->SetFocus(true);
  RunFrame();
}

engine::Node Driver::Execute(std::string_view line) {
  try {
    Arguments arguments(line);
    const std::string_view name = arguments.Word();
    const Command command = FindCommand(name);
    if (!command) throw engine::ArgumentError(fmt::format("unknown command \"{}\"", name));
    engine::Node answer = engine::Node::Map({{"ok", true}});
    command(*this, arguments, answer);
    return answer;
  } catch (const std::exception& error) {
    return engine::Node::Map({{"ok", false}, {"error", error.what()}});
  }
}

}  // namespace drive
