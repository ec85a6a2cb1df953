/*
 * Computes wrapped and rounded numbers, damped motion, and conversions between angles, directions
 * and quaternions. The functions keep no state: SmoothDamp's velocity lives with the caller, who
 * passes the same variable at each step. Rotations built from a direction or axis too short to
 * normalise come out as no rotation.
 */
#include "engine/math/math.h"

namespace engine {
namespace {

Vec3 AnyPerpendicular(Vec3 direction) {
  // The helper axis must not be nearly parallel to `direction`, or the cross product would be too
  // short to normalise.
  return glm::normalize(glm::cross(std::abs(direction.x) < 0.9f ? kRight : kUp, direction));
}

float WrapDegrees(double radians) {
  // A negative angle this small is rounding and becomes 0 instead of nearly 360; -90 becomes 270.
  constexpr double kNoise = 1e-4;
  const double degrees = radians * 180 / std::numbers::pi;
  return static_cast<float>(degrees < -kNoise ? degrees + 360 : std::max(degrees, 0.0));
}

}  // namespace

float Repeat(float value, float length) {
  // Flooring wraps negatives upwards: -30 in 360 gives -30 + 360 = 330. The clamp catches results
  // that rounding pushes just outside.
  return length > 0 ? std::clamp(value - std::floor(value / length) * length, 0.0f, length) : 0;
}

float PingPong(float value, float length) { return length - std::abs(Repeat(value, 2 * length) - length); }

float DeltaAngle(float from, float to) {
  // From 350 to 10, -340 wraps to 20; from 10 to 350, 340 becomes -20.
  const float delta = Repeat(to - from, 360);
  return delta > 180 ? delta - 360 : delta;
}

int RoundToInt(float value) {
  using Limits = std::numeric_limits<int>;
  if (std::isnan(value)) return 0;
  // Clamped as a double, because a float cannot hold the largest int exactly.
  return static_cast<int>(std::clamp<double>(std::nearbyint(value), Limits::min(), Limits::max()));
}

float MoveTowards(float current, float target, float maxStep) {
  return std::abs(target - current) <= maxStep ? target : current + std::copysign(1.0f, target - current) * maxStep;
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep) {
  const float distance = glm::distance(current, target);
  // The zero test matters for a negative `maxStep`, which would otherwise divide by zero.
  return distance <= maxStep || distance == 0 ? target : current + (target - current) * (maxStep / distance);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
  Vec3 state(velocity, 0, 0);
  const float result = SmoothDamp({current, 0, 0}, {target, 0, 0}, state, smoothTime, deltaTime, maxSpeed).x;
  velocity = state.x;
  return result;
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime, float maxSpeed) {
  if (deltaTime <= 0) return current;
  smoothTime = std::max(smoothTime, 0.0001f);
  const float omega = 2 / smoothTime;
  const float x = omega * deltaTime;
  // Approximates exp(-x) and stays between 0 and 1 however long the step is, which keeps large
  // steps stable.
  const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);

  // The speed limit works by bringing the target nearer; with an infinite limit this is the target
  // itself.
  const Vec3 reachable = MoveTowards(current, target, maxSpeed * smoothTime);
  const Vec3 offset = current - reachable;
  const Vec3 push = (velocity + omega * offset) * deltaTime;
  velocity = (velocity - omega * push) * decay;
  const Vec3 result = reachable + (offset + push) * decay;
  // Positive only when the result lies beyond the target: going from 0 to 10 and reaching 11 gives
  // 10 * 1, so it stops at 10 with no velocity left.
  if (glm::dot(target - current, result - target) <= 0) return result;
  velocity = Vec3(0);
  return target;
}

float Angle(Vec3 from, Vec3 to) {
  // Sine and cosine both carry the product of the lengths, so neither input needs to be
  // normalised.
  const float sine = glm::length(glm::cross(from, to));
  const float cosine = glm::dot(from, to);
  return sine == 0 && cosine == 0 ? 0 : std::atan2(sine, cosine) * kRadToDeg;
}

Quat Euler(Vec3 angles) {
  const Vec3 half = angles * (kDegToRad / 2);
  const Vec3 s = glm::sin(half);
  const Vec3 c = glm::cos(half);
  // The rightmost factor turns first, and each quaternion takes w before x, y and z.
  return Quat(c.y, 0, s.y, 0) * Quat(c.x, s.x, 0, 0) * Quat(c.z, 0, 0, s.z);
}

Vec3 EulerAngles(Quat rotation) {
  const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
  const double cosineX = std::hypot(m[2].x, m[2].z);
  // `cosineX` is not negative, so X stays within 90 degrees of level: (100, 0, 0) comes back as
  // the equal rotation (80, 180, 180).
  const float x = WrapDegrees(std::atan2(-m[2].y, cosineX));
  // Looking straight up or down, Y and Z turn about the same axis: Y takes all of it.
  if (cosineX < 1e-5) return {x, WrapDegrees(std::atan2(-m[0].z, m[0].x)), 0};
  return {x, WrapDegrees(std::atan2(m[2].x, m[2].z)), WrapDegrees(std::atan2(m[0].y, m[1].y))};
}

Quat AngleAxis(float angle, Vec3 axis) {
  const Vec3 unit = Normalized(axis);
  return unit == Vec3(0) ? kNoRotation : glm::angleAxis(angle * kDegToRad, unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  const Vec3 z = Normalized(forward);
  if (z == Vec3(0)) return kNoRotation;
  const Vec3 x = Normalized(glm::cross(up, z));
  // `up` is parallel to `forward` and gives no sideways axis, so the shortest turn from Z is used.
  if (x == Vec3(0)) return FromToRotation(kForward, z);
  return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
  from = Normalized(from);
  to = Normalized(to);
  const float cosine = glm::dot(from, to);
  // For opposite directions the sum below vanishes, so this makes a half turn about any
  // perpendicular axis.
  if (cosine < -1 + 1e-6f) return Quat(0, AnyPerpendicular(from));
  return glm::normalize(Quat(1 + cosine, glm::cross(from, to)));
}

float Angle(Quat from, Quat to) {
  const Quat turn = glm::conjugate(from) * to;
  // A quaternion and its negative are the same rotation; the absolute value picks the smaller
  // angle.
  return 2 * std::atan2(glm::length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * kRadToDeg;
}

Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

Quat Lerp(Quat from, Quat to, float t) {
  t = Clamp01(t);
  // Flipping the sign takes the short way, and the blend needs normalising because it is shorter
  // than a unit quaternion.
  return glm::normalize(from * (1 - t) + (glm::dot(from, to) < 0 ? -to : to) * t);
}

Quat RotateTowards(Quat from, Quat to, float maxAngle) {
  const float angle = Angle(from, to);
  // With 90 degrees to go and 30 allowed, `t` is 1/3.
  return angle <= maxAngle ? to : Slerp(from, to, maxAngle / angle);
}

}  // namespace engine
