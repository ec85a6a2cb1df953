/*
 * Queues actions under a lock and runs them from the engine's callbacks on the main thread. Each
 * kind of callback has its own queue in a shared `State`, so work can be queued before any host
 * exists. Queueing also asks for a host: the main thread makes it at once, while another thread
 * sets a flag that `OnInput` picks up. Draining moves a queue into a batch first and runs it after
 * the lock is released.
 */
#include "framework/core/runtime/main_thread_executor.h"

#include <atomic>
#include <mutex>

#include "engine/runtime/engine.h"
#include "engine/runtime/system.h"
#include "framework/core/runtime/sequence.h"

namespace Corvana::Tools::Ambit {
namespace {

/// Any thread pushes; the main thread collects. Collecting from an empty queue takes no lock.
template <class Action>
class ActionQueue {
 public:
  void Push(Action action) {
    // Refused here, where the caller can be found, and not later in the middle of a batch.
    if (!action) throw engine::ArgumentError("The argument \"action\" is missing");
    const std::lock_guard guard(_mutex);
    _actions.push_back(std::move(action));
    _isEmpty.store(false, std::memory_order_release);
  }

  /// Replaces the contents of `batch` and empties the queue.
  void MoveTo(std::vector<Action>& batch) {
    batch.clear();
    // A push that this read just misses is not lost; it waits for the next drain.
    if (_isEmpty.load(std::memory_order_acquire)) return;
    const std::lock_guard guard(_mutex);
    // The swap gives the queue the old batch's storage and keeps the lock short. Actions run
    // outside it, so they may push again, which would deadlock on this mutex otherwise.
    batch.swap(_actions);
    _isEmpty.store(true, std::memory_order_release);
  }

  // Leaves the queue as it is, for actions that run on each focus change.
  void AppendCopyTo(std::vector<Action>& batch) {
    if (_isEmpty.load(std::memory_order_acquire)) return;
    const std::lock_guard guard(_mutex);
    batch.insert(batch.end(), _actions.begin(), _actions.end());
  }

 private:
  std::mutex _mutex;
  std::vector<Action> _actions;
  std::atomic<bool> _isEmpty = true;
};

struct State final : engine::System {
  void OnInput() override {
    // The plain read spares an atomic write on passes with no request; the exchange then takes the
    // request once.
    if (hostWanted.load() && hostWanted.exchange(false)) MainThreadExecutor::initAmbitThread(true);
  }

  engine::Ref<MainThreadExecutor> instance;
  // Set before the first host is made and not reset, so that `OnWake` can tell whether one was
  // ever begun.
  bool alreadyInstantiate = false;
  std::atomic<bool> hostWanted = false;  ///< By another thread, which may not make scene objects itself.
  ActionQueue<MainThreadExecutor::Action> update;
  ActionQueue<MainThreadExecutor::Action> lateUpdate;
  ActionQueue<MainThreadExecutor::Action> physicsStep;
  ActionQueue<MainThreadExecutor::FocusAction> nextFocus;
  ActionQueue<MainThreadExecutor::FocusAction> everyFocus;
};

State& Shared() { return engine::Global<State>(); }

State& SharedWithHost() {
  if (engine::Application::IsMainThread()) {
    MainThreadExecutor::initAmbitThread(true);
  } else {
    Shared().hostWanted = true;
  }
  return Shared();
}

void Drain(ActionQueue<MainThreadExecutor::Action>& queue, std::vector<MainThreadExecutor::Action>& batch) {
  queue.MoveTo(batch);
  // After a throw, the actions left in the batch are dropped by the next `MoveTo`, which clears
  // it.
  for (const auto& action : batch) action();
}

}  // namespace

engine::Ref<MainThreadExecutor> MainThreadExecutor::instance() {
  const State* state = engine::FindGlobal<State>();
  return state ? state->instance : nullptr;
}

void MainThreadExecutor::initAmbitThread(bool visible) {
  // `visible` counts only for the call that creates the host; with one in place it changes
  // nothing.
  if (instance() || !engine::Engine::Find() || engine::Application::IsQuitting()) return;
  // `instance` is set only after `AddComponent` returns. Should the component wake inside that
  // call, this flag keeps `OnWake` from making a second host.
  Shared().alreadyInstantiate = true;
  const auto object = engine::SceneObject::Create("MainThreadExecuter");
  if (!visible) object->SetHideFlags(engine::SceneObject::kHideAndDoNotSave);
  engine::KeepAcrossScenes(*object);
  Shared().instance = object->AddComponent<MainThreadExecutor>();
}

void MainThreadExecutor::ExecuteInUpdate(Action action) { SharedWithHost().update.Push(std::move(action)); }

void MainThreadExecutor::ExecuteInLateUpdate(Action action) { SharedWithHost().lateUpdate.Push(std::move(action)); }

void MainThreadExecutor::ExecuteInFixedUpdate(Action action) {
  State& state = SharedWithHost();
  // An empty action is skipped, yet the host has already been asked for.
  if (action) state.physicsStep.Push(std::move(action));
}

void MainThreadExecutor::ExecuteOnApplicationFocus(FocusAction action) {
  SharedWithHost().nextFocus.Push(std::move(action));
}

void MainThreadExecutor::ExecuteOnEachApplicationFocus(FocusAction action) {
  SharedWithHost().everyFocus.Push(std::move(action));
}

void MainThreadExecutor::ExecuteRoutine(engine::Routine routine) {
  if (!engine::Engine::Find()) return;
  // `std::function` needs a copyable target, so the routine sits behind a shared pointer that
  // copies of the action share.
  ExecuteInUpdate([pending = std::make_shared<engine::Routine>(std::move(routine))] {
    // An executor placed in a scene drains too, also while the host is disabled. Throwing here would drop the rest of
    // the batch, which may hold writes of the cache.
    initAmbitThread(true);
    if (instance()) instance()->StartRoutine(std::move(*pending));
  });
}

void MainThreadExecutor::StartSequence(Services::DevTools::Sequence& sequence, int numberOfRepeat, float initialDelay,
                                       float repeateRate) {
  initAmbitThread(false);
  if (instance()) sequence.RunOn(*instance(), initialDelay, repeateRate, numberOfRepeat);
}

void MainThreadExecutor::StopAllRoutines() {
  // The qualified name reaches the base class. Without it the call would find this static function
  // again and recurse without end.
  if (instance()) instance()->Behaviour::StopAllRoutines();
}

void MainThreadExecutor::OnWake() {
  // For an executor placed in a scene, which may wake before any host was made.
  if (!Shared().alreadyInstantiate) initAmbitThread(true);
}

void MainThreadExecutor::OnUpdate() { Drain(Shared().update, _batch); }

void MainThreadExecutor::OnLateUpdate() { Drain(Shared().lateUpdate, _batch); }

void MainThreadExecutor::OnPhysicsStep() { Drain(Shared().physicsStep, _batch); }

void MainThreadExecutor::OnFocus(bool focused) {
  Shared().nextFocus.MoveTo(_focusBatch);
  // One-time actions come first, then the lasting ones. Since these are copied, one added by a
  // running action waits for the next focus change.
  Shared().everyFocus.AppendCopyTo(_focusBatch);
  for (const FocusAction& action : _focusBatch) action(focused);
}

void MainThreadExecutor::OnDisable() {
  // An executor that is not the host must leave the reference alone. Once it is empty,
  // `initAmbitThread` can make a new host.
  if (Shared().instance.Get() == this) Shared().instance = nullptr;
}

}  // namespace Corvana::Tools::Ambit
