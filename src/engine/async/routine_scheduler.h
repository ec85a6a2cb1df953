#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/async/routine.h"
#include "engine/base/ref.h"

namespace engine {

class Behaviour;

/// The points of a frame at which routines go on.
enum class RoutinePhase { PhysicsStep, Update, EndOfFrame };

/// A started routine, with the chain of routines that it awaits.
struct detail::RoutineRun {
  enum class Wait { Nothing, Phase, GameTime, RealTime, Condition };

  Routine root;
  Routine::Coroutine innermost;
  Ref<Behaviour> owner;

  Wait wait = Wait::Nothing;
  RoutinePhase phase = RoutinePhase::Update;
  std::int64_t waitingSinceFrame = 0;
  double deadline = 0;
  std::function<bool()> condition;

  bool executing = false;
  bool ended = false;
};

/// Steps every routine, in the order in which they were started.
class RoutineScheduler {
 public:
  /// `owner` is null for a detached routine.
  RoutineHandle Start(Routine routine, Behaviour* owner);
  void Resume(RoutinePhase phase);

  static void Stop(detail::RoutineRun& run);
  void StopAllOf(Behaviour& owner);
  void StopAll();

 private:
  static void StepIfDue(detail::RoutineRun& run);
  static void Step(detail::RoutineRun& run);

  std::vector<std::shared_ptr<detail::RoutineRun>> _runs;
};

}  // namespace engine
