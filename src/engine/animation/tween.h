#pragma once

#include <functional>
#include <memory>

#include "engine/math/color.h"
#include "engine/scene/rect_transform.h"

namespace engine {

/// A value on its way to a goal, fast at first and slowing down. It sets out from whatever the value is when its delay
/// ends, runs whether or not its target is active, and ends without a word when the target is destroyed. The handle is
/// only for setting it up, and may be dropped.
class Tween {
 public:
  /// Gets the eased progress, from 0 to 1.
  using Apply = std::function<void(float)>;

  /// `begin` is called when the delay ends.
  Tween(RefBase target, float seconds, std::function<Apply()> begin);

  Tween& SetDelay(float seconds);

  /// Ignores the time scale.
  Tween& SetRealTime();

  /// Neither is called once the target is gone, so they may use it.
  Tween& OnStart(std::function<void()> action);
  Tween& OnComplete(std::function<void()> action);

 private:
  struct State;
  class Runner;

  std::shared_ptr<State> _state;
};

/// Each throws `NullReferenceError` for a missing target.
namespace Tweens {

Tween Scale(Ref<Transform> target, Vec3 to, float seconds);
inline Tween Scale(Ref<Transform> target, float to, float seconds) { return Scale(target, Vec3(to), seconds); }
Tween ScaleX(Ref<Transform> target, float to, float seconds);
Tween ScaleY(Ref<Transform> target, float to, float seconds);
Tween LocalMoveX(Ref<Transform> target, float to, float seconds);
Tween LocalMoveY(Ref<Transform> target, float to, float seconds);
Tween AnchoredMoveY(Ref<RectTransform> target, float to, float seconds);

/// Tweens the alpha of anything with a colour.
template <class T>
Tween Fade(Ref<T> target, float to, float seconds) {
  return Tween(Ref<T>(*target), seconds, [target, to] {
    return [target, to, from = target->GetColor().a](float t) {
      target->SetColor(target->GetColor().WithAlpha(std::lerp(from, to, t)));
    };
  });
}

}  // namespace Tweens
}  // namespace engine
