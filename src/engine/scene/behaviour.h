#pragma once

#include <fmt/format.h>

#include "engine/async/routine.h"
#include "engine/base/errors.h"
#include "engine/base/event.h"
#include "engine/base/global.h"
#include "engine/base/log.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene_object.h"

namespace engine {

class Collider;

/// The callbacks for which the engine keeps a list of the behaviours that override them.
enum class Callback { Start, PhysicsStep, Update, LateUpdate, Count };

/// A component that can be enabled, gets callbacks and runs routines. Overrides may be private. An exception from a
/// callback is logged with the object's path, and the frame goes on.
class Behaviour : public Component {
 public:
  static void Describe(TypeBuilder<Behaviour>& type);

  bool Enabled() const { return _enabled; }
  void SetEnabled(bool enabled);

  /// True between `OnEnable` and `OnDisable`.
  bool IsActiveAndEnabled() const { return _running; }

  /// Runs `routine` up to its first wait. It ends when the object is deactivated or the behaviour destroyed, but goes
  /// on while the behaviour is merely disabled. On an inactive object nothing starts, and an error is logged.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();

  /// Once, when the object first becomes active, even if the behaviour is disabled.
  virtual void OnWake() {}
  virtual void OnEnable() {}

  /// Once, before the first physics step or update that the behaviour gets.
  virtual void OnStart() {}
  virtual void OnPhysicsStep() {}
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  virtual void OnUpdate() {}
  virtual void OnLateUpdate() {}

  /// These three reach every behaviour of an active object, enabled or not.
  virtual void OnFocus(bool /*focused*/) {}
  virtual void OnPause(bool /*paused*/) {}
  virtual void OnQuit() {}

  virtual void OnDisable() {}

  /// Only for a behaviour that has woken.
  virtual void OnDestroy() {}

  Behaviour* AsBehaviour() final { return this; }

 private:
  friend class CallbackList;
  friend class RoutineScheduler;
  friend class World;

  bool _enabled = true;
  bool _woken = false;
  bool _started = false;
  bool _running = false;
  bool _destroyed = false;
  int _routineCount = 0;

  /// The behaviour's place in each callback's list, or -1.
  std::array<int, static_cast<int>(Callback::Count)> _places{-1, -1, -1, -1};
};

namespace detail {
void InheritedCallback(void (Behaviour::*)());
}

/// A callback that `T` does not override is a public member of `Behaviour`; an override is either inaccessible here or
/// a member of another class.
template <class T>
constexpr unsigned detail::OverriddenCallbacks() {
  constexpr bool start = requires { InheritedCallback(&T::OnStart); };
  constexpr bool physicsStep = requires { InheritedCallback(&T::OnPhysicsStep); };
  constexpr bool update = requires { InheritedCallback(&T::OnUpdate); };
  constexpr bool lateUpdate = requires { InheritedCallback(&T::OnLateUpdate); };
  return !start << static_cast<int>(Callback::Start) | !physicsStep << static_cast<int>(Callback::PhysicsStep) |
         !update << static_cast<int>(Callback::Update) | !lateUpdate << static_cast<int>(Callback::LateUpdate);
}

}  // namespace engine
