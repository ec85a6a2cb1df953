#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Hangs the `Rigidbody` of its object, at the object's origin, from the nearest body above it: a ragdoll's shoulder,
/// hip or neck. Its limits are centred on the pose in which the body went limp, so that nothing snaps.
class Joint final : public Component {
 public:
  static void Describe(TypeBuilder<Joint>& type) { type.Field("swing", &Joint::swing).Field("twist", &Joint::twist); }

  float swing = 50;  ///< Degrees by which the limb may lean away; 60 at most on one of its two axes.
  float twist = 20;  ///< Degrees by which it may turn about its own length, either way.
};

}  // namespace engine
