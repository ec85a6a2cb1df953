#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/options.h"
#include "engine/math/random.h"
#include "engine/runtime/engine.h"

namespace drive {

/// The real game without a window, at 60 virtual frames a second, or with frames of varying length as a window has
/// them. Physics keeps its fixed step either way.
class Driver {
 public:
  static constexpr int kFramesPerSecond = 60;

  /// Lets a test add types or asset folders before the engine starts.
  using Customise = std::function<void(engine::EngineSetup&)>;

  /// Starts the first scene. Without a data folder in `options`, it plays in a temporary one.
  explicit Driver(app::Options options, const Customise& customise = {});
  ~Driver();

  engine::Engine& GetEngine() { return *_engine; }
  engine::VirtualClock& GetClock() { return *_clock; }
  const app::Options& GetOptions() const { return _options; }

  /// Runs one frame of the next length.
  void RunFrame();

  /// Runs frames for that many seconds. With frames of varying length, what one wait overshoots the next makes up.
  void Wait(double seconds);

  /// Whether the frames vary in length.
  bool FramesVary() const { return _options.longestFrame > 0; }

  /// Runs frames until `condition` holds; false when it still does not after that many seconds.
  bool WaitUntil(const std::function<bool()>& condition, double seconds);

  /// Leaves the application while the wall clock runs on, and comes back.
  void Pause(double seconds);

  /// Runs one line of the protocol. The answer is a map whose "ok" says whether it worked.
  engine::Node Execute(std::string_view line);

  /// True once broken data has stopped a scene from loading: the game cannot go on.
  bool HasFailed() const { return _failed; }

 private:
  double NextFrameLength();

  bool _failed = false;
  app::Options _options;
  engine::Random _frameLengths;
  double _owed = 0;  ///< Seconds that waits have asked for and frames have not yet run: less than 0 after a longer.
  double _lastFrameLength = 0;
  std::unique_ptr<class TemporaryFolder> _temporaryData;
  std::shared_ptr<engine::VirtualClock> _clock;
  std::unique_ptr<engine::Engine> _engine;
};

}  // namespace drive
