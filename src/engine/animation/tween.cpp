/*
 * Runs every tween from one list. The constructor puts a shared state on the list of the `Runner`,
 * which advances it each frame until it finishes, fails or loses its target. The functions in
 * `Tweens` only supply a `begin`, which reads the starting value late and returns the function
 * that sets the value.
 */
#include "engine/animation/tween.h"

#include <vector>

#include "engine/base/global.h"
#include "engine/base/log.h"
#include "engine/runtime/system.h"
#include "engine/runtime/time.h"

namespace engine {

struct Tween::State {
  RefBase target;
  float seconds;
  std::function<Apply()> begin;
  float delay = 0;
  bool realTime = false;
  std::function<void()> onStart;
  std::function<void()> onComplete;

  Apply apply;  ///< Empty until the delay has ended.
  double elapsed = 0;
  bool finished = false;

  void Advance() {
    elapsed += realTime ? Time::RealDelta() : Time::Delta();
    // The delay counts as elapsed time: with a delay of 1, 1.5 elapsed seconds are 0.5 played.
    const float played = static_cast<float>(elapsed) - delay;
    if (played < 0) return;
    if (!apply) {
      apply = begin();
      if (onStart) onStart();
      // Either callback may have destroyed the target, which `apply` would go on to use.
      if (!target) return;
    }
    // Tested before the division, so that a tween of zero seconds ends at once at its goal.
    finished = played >= seconds;
    const float left = finished ? 0 : 1 - played / seconds;
    // Halfway through, `left` is 0.5 and the progress already 0.75.
    apply(1 - left * left);
    if (finished && onComplete) onComplete();
  }
};

/// Runs tweens oldest first, so that one delayed until another's end sets out from that one's goal.
class Tween::Runner final : public System {
 public:
  void OnAdvance() override {
    // Those that a callback adds wait for the next frame.
    for (std::size_t i = 0, count = running.size(); i < count; ++i) {
      // A callback may grow the list and move its pointers, but the state they point to stays
      // where it is.
      State& state = *running[i];
      // Stays true unless the step gets to its end, so a tween that throws is dropped and not run
      // again.
      bool failed = true;
      RunGuarded(state.target, [&] {
        if (state.target) state.Advance();
        failed = false;
      });
      state.finished = state.finished || failed;
    }
    std::erase_if(running, [](const auto& state) { return state->finished || !state->target; });
  }

  std::vector<std::shared_ptr<State>> running;
};

Tween::Tween(RefBase target, float seconds, std::function<Apply()> begin)
    : _state(std::make_shared<State>(State{target, seconds, std::move(begin)})) {
  Global<Runner>().running.push_back(_state);
}

Tween& Tween::SetDelay(float seconds) {
  _state->delay = seconds;
  return *this;
}

Tween& Tween::SetRealTime() {
  _state->realTime = true;
  return *this;
}

Tween& Tween::OnStart(std::function<void()> action) {
  _state->onStart = std::move(action);
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> action) {
  _state->onComplete = std::move(action);
  return *this;
}

namespace Tweens {
namespace {

constexpr int kX = 0, kY = 1;

/// Tweens one coordinate of a vector, and leaves the others to whoever else sets them.
template <class T, class Vector>
Tween Coordinate(Ref<T> target, Vector (T::*get)() const, void (T::*set)(Vector), int axis, float to, float seconds) {
  // Dereferencing here makes a missing target throw at the call and not in a later frame.
  return Tween(Ref<T>(*target), seconds, [=] {
    return [=, from = (*target.*get)()[axis]](float t) {
      // Read anew at each step, so that tweens of X and Y can run on one target together.
      Vector vector = (*target.*get)();
      vector[axis] = std::lerp(from, to, t);
      (*target.*set)(vector);
    };
  });
}

}  // namespace

Tween Scale(Ref<Transform> target, Vec3 to, float seconds) {
  return Tween(Ref<Transform>(*target), seconds, [=] {
    return [=, from = target->LocalScale()](float t) { target->SetLocalScale(glm::mix(from, to, t)); };
  });
}

Tween ScaleX(Ref<Transform> target, float to, float seconds) {
  return Coordinate(target, &Transform::LocalScale, &Transform::SetLocalScale, kX, to, seconds);
}

Tween ScaleY(Ref<Transform> target, float to, float seconds) {
  return Coordinate(target, &Transform::LocalScale, &Transform::SetLocalScale, kY, to, seconds);
}

Tween LocalMoveX(Ref<Transform> target, float to, float seconds) {
  return Coordinate(target, &Transform::LocalPosition, &Transform::SetLocalPosition, kX, to, seconds);
}

Tween LocalMoveY(Ref<Transform> target, float to, float seconds) {
  return Coordinate(target, &Transform::LocalPosition, &Transform::SetLocalPosition, kY, to, seconds);
}

Tween AnchoredMoveY(Ref<RectTransform> target, float to, float seconds) {
  return Coordinate(target, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, kY, to, seconds);
}

}  // namespace Tweens
}  // namespace engine
