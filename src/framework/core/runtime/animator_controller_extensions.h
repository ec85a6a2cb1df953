#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/animator.h"

namespace AnimatorControllerExtensions {

using Clip = engine::Ref<engine::AnimationClip>;
using OverrideController = engine::Ref<engine::AnimatorOverrideController>;

/// Pairs of a base clip and its override, reached by the base clip's name. Of several with one name, the first counts.
class AnimationClipOverrides : public std::vector<engine::AnimatorOverrideController::ClipPair> {
 public:
  explicit AnimationClipOverrides(std::size_t capacity) { reserve(capacity); }

  /// Empty when no base clip has the name.
  Clip Get(std::string_view name) const;

  /// Does nothing when no base clip has the name.
  void Set(std::string_view name, Clip clip);

 private:
  std::size_t IndexOf(std::string_view name) const;
};

inline std::optional<engine::AnimatorClipInfo> GetCurrentClipInfo(engine::Ref<engine::Animator> animator,
                                                                  int layer = 0) {
  return animator->CurrentClip(layer);
}

/// Runs `a` one whole length of the current clip from now, however much of it has played. Never, without a clip.
void OnClipFinished(engine::Ref<engine::Animator> animator, int layer, std::function<void()> a);
inline void OnClipFinished(engine::Ref<engine::Animator> animator, std::function<void()> a) {
  OnClipFinished(animator, 0, std::move(a));
}

/// The same for the clip that follows the current one.
void OnNextClipFinished(engine::Ref<engine::Animator> animator, int layer, std::function<void()> a);
inline void OnNextClipFinished(engine::Ref<engine::Animator> animator, std::function<void()> a) {
  OnNextClipFinished(animator, 0, std::move(a));
}

/// A new one, which the caller gives to an animator.
OverrideController GetOverrideController(engine::Ref<engine::AnimatorController> controller);

void ReplaceAnimationBy(OverrideController controller, const std::string& name, Clip clip);
void ReplaceAllAnimationsBy(OverrideController controller, Clip clip);
void ReplaceAllAnimationsBy(OverrideController controller, const std::vector<std::pair<std::string, Clip>>& clips);

}  // namespace AnimatorControllerExtensions
