/*
 * Smooths and integrates rotations by treating a quaternion as four plain numbers and scaling the
 * result back to unit length. The two conversions between angular velocity and derivative undo
 * each other.
 */
#include "game/level/camera/quaternion_util.h"

namespace QuaternionUtil {

namespace {

constexpr float kShortestNormalisable = 0.00001f;

// Too short a value yields zero instead of a division by almost nothing.
engine::Quat UnitOrZero(engine::Quat value) {
  const float length = glm::length(value);
  return length < kShortestNormalisable ? value * 0.0f : value / length;
}

}  // namespace

engine::Quat SmoothDamp(engine::Quat rotation, engine::Quat target, engine::Quat& derivative, float smoothTime,
                        float deltaTime) {
  if (deltaTime <= 0.0f) return rotation;
  // A quaternion and its negative are the same rotation; a negative dot product means the negated
  // one is nearer.
  if (glm::dot(rotation, target) <= 0.0f) target = -target;

  engine::Quat result = rotation;
  for (int i = 0; i < engine::Quat::length(); ++i)
    result[i] = engine::SmoothDamp(rotation[i], target[i], derivative[i], smoothTime, deltaTime);
  result = UnitOrZero(result);
  // Overwrites the component speeds, so the spring remembers the step really made after
  // normalising.
  derivative = (result - rotation) / deltaTime;
  return result;
}

engine::Quat AngVelToDeriv(engine::Quat current, engine::Vec3 angularVelocity) {
  return engine::Quat(0.0f, angularVelocity) * current * 0.5f;
}

engine::Vec3 DerivToAngVel(engine::Quat current, engine::Quat derivative) {
  const engine::Quat spin = derivative * glm::inverse(current);
  return 2.0f * engine::Vec3(spin.x, spin.y, spin.z);
}

engine::Quat IntegrateRotation(engine::Quat rotation, engine::Vec3 angularVelocity, float deltaTime) {
  return UnitOrZero(rotation + AngVelToDeriv(rotation, angularVelocity) * deltaTime);
}

}  // namespace QuaternionUtil
