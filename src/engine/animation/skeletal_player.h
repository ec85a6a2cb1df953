#pragma once

#include "engine/animation/animator.h"

namespace engine {

/// A 2D skeletal effect. Its bones are the rects below it and its pictures their images, so it is posed like any other
/// tree of objects, and the interface draws it.
class SkeletalPlayer final : public Animator {
 public:
  using Animator::Play;

  /// Plays its first state from the beginning.
  void Play() { Rewind(); }
};

}  // namespace engine
