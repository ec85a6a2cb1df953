#pragma once

#include <functional>
#include <vector>

#include "engine/scene/behaviour.h"

namespace Corvana::Services::DevTools {
class Sequence;
}

namespace Corvana::Tools::Ambit {

/// Hands work from any thread to the main thread, and hosts the framework's routines on an object that outlives scenes.
/// Actions of one kind run in the order they were queued; one queued by a running action waits for the next batch, and
/// one that throws ends its batch.
class MainThreadExecutor final : public engine::Behaviour {
 public:
  using Action = std::function<void()>;
  using FocusAction = std::function<void(bool hasFocus)>;

  /// The host; empty until it is first needed. Main thread only.
  static engine::Ref<MainThreadExecutor> instance();

  /// Creates the host unless there is one or the game is not running. Main thread only.
  static void initAmbitThread(bool visible = false);

  /// These throw `ArgumentError` for an empty action, except `ExecuteInFixedUpdate`, which ignores it.
  static void ExecuteInUpdate(Action action);
  static void ExecuteInLateUpdate(Action action);
  static void ExecuteInFixedUpdate(Action action);
  static void ExecuteOnApplicationFocus(FocusAction action);
  /// There is no way to take the action out again.
  static void ExecuteOnEachApplicationFocus(FocusAction action);

  /// Starts the routine on the host at the next update.
  static void ExecuteRoutine(engine::Routine routine);

  /// Starts at once. Main thread only.
  static void StartSequence(Services::DevTools::Sequence& sequence, int numberOfRepeat, float initialDelay,
                            float repeateRate);

  /// Ends every sequence, request, download and tween that runs on the host.
  static void StopAllRoutines();

 private:
  void OnWake() override;
  void OnUpdate() override;
  void OnLateUpdate() override;
  void OnPhysicsStep() override;
  void OnFocus(bool focused) override;
  void OnDisable() override;

  // The batches being run, kept so that draining allocates nothing.
  std::vector<Action> _batch;
  std::vector<FocusAction> _focusBatch;
};

}  // namespace Corvana::Tools::Ambit
