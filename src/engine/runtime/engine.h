#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/global.h"
#include "engine/base/log.h"
#include "engine/reflect/type_registry.h"
#include "engine/runtime/application.h"
#include "engine/runtime/clock.h"

namespace engine {

class Host;

/// Everything that an engine takes from the outside world.
struct EngineSetup {
  std::vector<std::filesystem::path> assetFolders;  ///< Searched in order.
  std::filesystem::path dataFolder;
  std::shared_ptr<Clock> clock = std::make_shared<VirtualClock>();
  std::uint64_t entropy = 0;   ///< Seeds every generator.
  std::shared_ptr<Host> host;  ///< Null when there is none.
  DeviceInfo device;
  TypeRegistry types;  ///< The engine adds its own.
  std::vector<std::function<void()>> beforeFirstScene;
  std::vector<std::function<void()>> afterFirstScene;  ///< Once its objects have woken, before they start.
  LogLevel printedLogLevel = LogLevel::Info;           ///< Lesser entries still reach the listeners.
};

/// The running game: its scenes, assets, saved data and globals. There is one at a time, and it needs no screen.
class Engine {
 public:
  static constexpr float kLongestFrame = 0.1f;  ///< Seconds.

  /// Throws `StorageError` when the data folder cannot be written or is in use, and `DataError` for broken settings.
  explicit Engine(EngineSetup setup);

  /// Quits unless it has, and destroys every object, asset and global.
  ~Engine();

  /// Throws `InvalidOperationError` when there is none.
  static Engine& Current();
  static Engine* Find();

  /// Runs the start hooks around the loading of a scene: the named one, or the first of the project. Throws
  /// `DataError`, before any hook has run, when the scene is broken.
  void Start(std::string_view scene = {});

  /// Runs one frame, covering the time that the clock has moved since the last. Does nothing while paused.
  void RunFrame();

  /// Seconds by the steady wall clock that the last `RunFrame` worked, drawing included: what a profiler would show.
  double LastFrameWork() const { return _lastFrameWork; }

  void SetFocus(bool focused);
  void SetPaused(bool paused);
  bool IsPaused() const { return _paused; }

  /// True once the game has called `Application::Quit`.
  bool QuitRequested() const;

  /// Tells every behaviour that the application ends, and flushes the preferences.
  void Quit();

  const EngineSetup& Setup() const { return _setup; }
  bool IsMainThread() const { return std::this_thread::get_id() == _mainThread; }

 private:
  friend void* detail::CreateGlobal(detail::GlobalCell& cell, detail::NewGlobal (*create)());

  struct OwnedGlobal {
    detail::GlobalCell* cell;
    void (*destroy)(void*);
  };

  template <class... Args>
  void RunSystems(void (System::*phase)(Args...), Args... args);
  void Shutdown();

  EngineSetup _setup;
  std::thread::id _mainThread = std::this_thread::get_id();
  std::recursive_mutex _globalsMutex;
  std::vector<OwnedGlobal> _globals;
  std::vector<System*> _systems;
  bool _paused = false;
  double _lastFrameWork = 0;
};

/// The asset folders that ship with the running program, found from its own folder by the install layout's path
/// ("../share/ostrel" by default), in the build tree as when installed.
std::vector<std::filesystem::path> InstalledAssetFolders();

}  // namespace engine
