#pragma once

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace engine {

/// Hangs the `Rigidbody` of its object, at the object's origin, from the nearest body above it: a ragdoll's shoulder,
/// hip or neck. Its limits are centred on the limb's relaxed pose, so that a limp limb falls as gravity takes it and
/// not as the body last held it; they widen as far as the pose in which the body went limp, so that nothing snaps.
class Joint final : public Component {
 public:
  static void Describe(TypeBuilder<Joint>& type) {
    type.Field("swing", &Joint::swing)
        .Field("twist", &Joint::twist)
        .Field("rest", &Joint::rest)
        .Field("tone", &Joint::tone);
  }

  /// Degrees by which the limb may swing forward and back, either way; sideways 60 at most. Forward is the +Z of its
  /// object, and the limb's length runs from its origin to the centre of its colliders.
  float swing = 50;
  float twist = 20;  ///< Degrees by which it may turn about its own length, either way.
  Vec3 rest{0};      ///< The relaxed pose: the limb's local rotation, as Euler angles in degrees.
  /// How gently a limp limb settles into its relaxed pose: torque for each radian away from it, for each unit of the
  /// limb's mass. 0 leaves it to gravity alone.
  float tone = 0;
};

}  // namespace engine
