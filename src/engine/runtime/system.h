#pragma once

namespace engine {

/// An engine module's part in the frame. Derive from it and reach the module through `Global<T>()`: it takes part from
/// its first use on. Within one phase, systems run in the order in which they were made.
class System {
 public:
  virtual ~System() = default;

  /// First in the frame: touches, keys and the host's messages.
  virtual void OnInput() {}

  /// In each physics step, before and after the behaviours' `OnPhysicsStep`.
  virtual void OnBeforeStep() {}
  virtual void OnSimulate() {}

  /// Once a frame, even one without a step. `fraction` is how much of the next step has already passed, from 0 to 1.
  virtual void OnAfterSteps(float /*fraction*/) {}

  /// After the updates and routines: tweens and finished web requests.
  virtual void OnAdvance() {}
  virtual void OnAnimate() {}

  /// After the late updates.
  virtual void OnLayout() {}

  /// After layout and before the end-of-frame routines. Whoever draws decides here whether this frame is drawn.
  virtual void OnDraw() {}

  /// Before the behaviours hear of it.
  virtual void OnFocus(bool /*focused*/) {}
  virtual void OnPause(bool /*paused*/) {}
};

}  // namespace engine
