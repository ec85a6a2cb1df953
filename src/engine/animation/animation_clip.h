#pragma once

#include <memory>
#include <vector>

#include "engine/animation/animated_property.h"
#include "engine/animation/curve.h"
#include "engine/assets/asset.h"

namespace engine {

namespace animation {

/// What a clip does. Its curves and events run on the clip's phase, 0 to 1, so that its length stretches them all.
struct Motion {
  struct Track {
    AnimatedProperty property;
    int lane = 0;
    bool additive = false;  ///< Added to the value under it: the rest value, or a lower layer's.
    Curve curve;
  };

  struct Cue {
    float phase = 0;
    Node calls;  ///< As `BoundCalls` reads them.
  };

  std::vector<Track> tracks;
  std::vector<Cue> cues;
  float length = 0;  ///< Seconds; 0 for a pose.
  bool loop = false;
};

}  // namespace animation

/// Keyframes over the transforms and described fields of an object and its descendants. See "docs/animation.md".
class AnimationClip final : public Asset {
 public:
  /// Seconds.
  float Length() const { return _motion->length; }

  /// Shared, so that a playing state outlives the clip.
  const std::shared_ptr<const animation::Motion>& GetMotion() const { return _motion; }

  /// Adds to what the clip already has; a later track wins over an earlier one.
  void Read(const Node& node, const ReadContext& context);

  void CopyFrom(const AnimationClip& other) { _motion = other._motion; }

 private:
  std::shared_ptr<const animation::Motion> _motion = std::make_shared<animation::Motion>();
};

}  // namespace engine
