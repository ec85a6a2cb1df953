#pragma once

#include "engine/math/math.h"

namespace QuaternionUtil {

/// Smooth-damps each component towards the nearer form of `target`. `derivative` is the spring's state, kept by the
/// caller. A step of zero changes nothing.
engine::Quat SmoothDamp(engine::Quat rotation, engine::Quat target, engine::Quat& derivative, float smoothTime,
                        float deltaTime);

/// Angular velocities are in radians a second.
engine::Quat AngVelToDeriv(engine::Quat current, engine::Vec3 angularVelocity);
engine::Vec3 DerivToAngVel(engine::Quat current, engine::Quat derivative);
engine::Quat IntegrateRotation(engine::Quat rotation, engine::Vec3 angularVelocity, float deltaTime);

}  // namespace QuaternionUtil
