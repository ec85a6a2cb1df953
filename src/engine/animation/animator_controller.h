#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/animation/animation_clip.h"

namespace engine {

namespace animation {
struct StateMachine;
}

/// Layers of states, each with a clip and the condition on which it plays. See "docs/animation.md".
class AnimatorController : public Asset {
 public:
  /// Each once, in the order of the states. A clip written inside a state has the state's name.
  std::vector<Ref<AnimationClip>> Clips() const;

  /// Null for a controller that has read nothing.
  const std::shared_ptr<const animation::StateMachine>& Machine() const { return _machine; }

  void Read(const Node& node, const ReadContext& context);

 protected:
  std::shared_ptr<const animation::StateMachine> _machine;
};

/// Another controller's states with some of its clips replaced.
class AnimatorOverrideController final : public AnimatorController {
 public:
  /// A base clip, and the clip that plays in its place; empty when it is not replaced.
  using ClipPair = std::pair<Ref<AnimationClip>, Ref<AnimationClip>>;

  static Ref<AnimatorOverrideController> Create(const AnimatorController& base);

  /// One pair for each clip of the base, in its order.
  const std::vector<ClipPair>& Overrides() const { return _overrides; }

  /// Animators that are playing go on where they are. A pair whose first clip the base lacks is ignored.
  void ApplyOverrides(const std::vector<ClipPair>& overrides);

 private:
  std::shared_ptr<const animation::StateMachine> _base;
  std::vector<ClipPair> _overrides;
};

}  // namespace engine
