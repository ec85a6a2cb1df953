/*
 * Runs the game from construction to teardown. The constructor publishes the engine in
 * `currentEngine` and makes the first globals; others join on first use through `CreateGlobal`,
 * which records them in the running engine. `RunFrame` then takes the clock, the systems, the
 * behaviours and the routines through one fixed order of phases. Teardown destroys the globals
 * newest first, so that each may still use those made before it.
 */
#include "engine/runtime/engine.h"

#include <chrono>

#include "engine/assets/resources.h"
#include "engine/async/routine_scheduler.h"
#include "engine/math/random.h"
#include "engine/reflect/codec.h"
#include "engine/runtime/application_state.h"
#include "engine/runtime/frame_clock.h"
#include "engine/runtime/system.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/world.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/file_store.h"
#include "engine/storage/preference_store.h"
#include "engine/types.h"

namespace engine {
namespace {

Engine* currentEngine = nullptr;

void SavePreferences() {
  if (auto* preferences = FindGlobal<PreferenceStore>()) preferences->FlushAndCheckpoint();
}

}  // namespace

// A constructor run by `create` may ask for another global, so the mutex is recursive. The inner
// global is recorded first and therefore destroyed after the one that needed it.
void* detail::CreateGlobal(GlobalCell& cell, NewGlobal (*create)()) {
  Engine& engine = Engine::Current();
  const std::lock_guard lock(engine._globalsMutex);
  // Another thread may have made the global while this one waited for the lock.
  if (void* value = cell.value.load()) return value;
  const NewGlobal created = create();
  engine._globals.push_back({&cell, created.destroy});
  if (created.system) engine._systems.push_back(created.system);
  // Stored last, with release order, so that a thread that acquires the pointer also sees the
  // finished object.
  cell.value.store(created.value, std::memory_order_release);
  return created.value;
}

Engine::Engine(EngineSetup setup) : _setup(std::move(setup)) {
  if (currentEngine) throw InvalidOperationError("an engine is already running");
  // Set before the first `Global` below, since `CreateGlobal` finds its lists through
  // `Engine::Current()`.
  currentEngine = this;
  try {
    // Made first so that they go last: the destructors of the others may use them. The lowest parts are handed what
    // they need of the setup, so that they need not know the engine.
    Log::SetPrintedLevel(_setup.printedLogLevel);
    Random::SetEntropy(_setup.entropy);
    TypeRegistry::SetCurrent(_setup.types);
    FileStore::SetFolder(_setup.dataFolder);
    Global<FrameClock>();
    Global<ApplicationState>();
    Global<DataFolderLock>();
    Global<RoutineScheduler>();
    Global<World>();
    Global<Resources>();

    RegisterTypes(_setup.types);
    RegisterLoaders();
    const std::optional<Node> project = Resources::LoadData("project");
    if (!project) throw DataError("the game's assets are missing: there is no project.yaml");
    ProjectSettings& settings = Global<ApplicationState>().project;
    SetColorNames(settings.colors);
    TypeOf<ProjectSettings>().Read(&settings, *project);
  } catch (...) {
    // No destructor runs for an object whose constructor threw, so the globals made so far are
    // destroyed here.
    Shutdown();
    throw;
  }
}

Engine::~Engine() {
  Quit();
  World::Current().Clear();
  Global<RoutineScheduler>().StopAll();
  // Saved again after `Quit`, because callbacks run by the clearing may have changed preferences.
  SavePreferences();
  Global<Resources>().Clear();
  World::Current().Clear();
  Shutdown();
}

void Engine::Shutdown() {
  // The list does not own the systems; it is emptied before the loop below leaves its pointers
  // dangling.
  _systems.clear();
  // The host may hold handles and globals of this engine.
  _setup.host.reset();
  while (!_globals.empty()) {
    const OwnedGlobal global = _globals.back();
    // Popped before the destructor runs, which may itself make a global and so append to the list.
    // The loop then destroys that one too.
    _globals.pop_back();
    global.destroy(global.cell->value.exchange(nullptr));
  }
  // Cleared last, as destructors may still call `Engine::Current()`.
  currentEngine = nullptr;
}

Engine& Engine::Current() {
  if (!currentEngine) throw InvalidOperationError("no engine is running");
  return *currentEngine;
}

Engine* Engine::Find() { return currentEngine; }

void Engine::Start(std::string_view scene) {
  const std::string name = scene.empty() ? Application::Project().scenes.at(0) : std::string(scene);
  SceneObject& contents = SceneLoader::Build(name);
  // Called only to make the store, so that `SavePreferences` finds one from here on.
  Global<PreferenceStore>();

  for (const auto& hook : _setup.beforeFirstScene) RunGuarded({}, hook);
  SceneLoader::Activate(name, contents, LoadMode::Single);
  for (const auto& hook : _setup.afterFirstScene) RunGuarded({}, hook);
}

template <class... Args>
void Engine::RunSystems(void (System::*phase)(Args...), Args... args) {
  // Another thread may be making a system, and so growing the list.
  const auto systemAt = [this](std::size_t index) {
    const std::lock_guard lock(_globalsMutex);
    return index < _systems.size() ? _systems[index] : nullptr;
  };
  // Looked up by index, with the lock held only for the lookup. A system made during the phase is
  // still reached in the same walk.
  for (std::size_t i = 0; System* system = systemAt(i); ++i) RunGuarded({}, [&] { (system->*phase)(args...); });
}

void Engine::RunFrame() {
  if (_paused) return;
  const auto began = std::chrono::steady_clock::now();
  FrameClock& clock = Global<FrameClock>();
  World& world = World::Current();
  RoutineScheduler& routines = Global<RoutineScheduler>();

  clock.BeginFrame();
  Global<SceneLoader>().RunRequests();
  RunSystems(&System::OnInput);
  world.RunStarts();

  // With a step of 0.02 and 0.05 seconds of game time, 2.5 steps are due: two run, and 0.5 goes to
  // `OnAfterSteps`. The failing last call also resets `inStep`, so that `Time::Delta` covers the
  // whole frame again.
  while (clock.BeginStep()) {
    RunSystems(&System::OnBeforeStep);
    world.Run(Callback::PhysicsStep, &Behaviour::OnPhysicsStep);
    RunSystems(&System::OnSimulate);
    routines.Resume(RoutinePhase::PhysicsStep);
  }
  RunSystems(&System::OnAfterSteps, Clamp01(static_cast<float>(clock.stepsDue)));

  world.Run(Callback::Update, &Behaviour::OnUpdate);
  routines.Resume(RoutinePhase::Update);
  RunSystems(&System::OnAdvance);
  RunSystems(&System::OnAnimate);
  world.Run(Callback::LateUpdate, &Behaviour::OnLateUpdate);
  RunSystems(&System::OnLayout);
  RunSystems(&System::OnDraw);
  routines.Resume(RoutinePhase::EndOfFrame);
  SceneLoader& scenes = Global<SceneLoader>();
  if (scenes.TakeReplaced()) world.LetGoOfUnusedAssets();
  world.EndFrame();
  if (!scenes.IsLoading()) Global<Resources>().ForgetResolved();
  _lastFrameWork = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
}

void Engine::SetFocus(bool focused) {
  if (std::exchange(Global<ApplicationState>().focused, focused) == focused) return;
  RunSystems(&System::OnFocus, focused);
  World::Current().Broadcast([focused](Behaviour& behaviour) { behaviour.OnFocus(focused); });
}

void Engine::SetPaused(bool paused) {
  if (std::exchange(_paused, paused) == paused) return;
  // Drops the time spent paused; otherwise the first frame afterwards would count it, up to
  // `kLongestFrame`.
  Global<FrameClock>().lastSeconds = _setup.clock->Seconds();
  RunSystems(&System::OnPause, paused);
  World::Current().Broadcast([paused](Behaviour& behaviour) { behaviour.OnPause(paused); });
  if (paused) SavePreferences();
}

bool Engine::QuitRequested() const { return Global<ApplicationState>().quitRequested; }

void Engine::Quit() {
  // The destructor calls this too, so the flag keeps `OnQuit` from being sent twice.
  if (std::exchange(Global<ApplicationState>().quitting, true)) return;
  World::Current().Broadcast(&Behaviour::OnQuit);
  SavePreferences();
}

}  // namespace engine
