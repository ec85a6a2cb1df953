#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

/// Space is left-handed: X right, Y up, Z forward. Angles are in degrees, clockwise when seen from the tip of the axis.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

inline float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

template <class T>
T LerpUnclamped(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}

/// `t` is clamped to 0..1.
template <class T>
T Lerp(const T& from, const T& to, float t) {
  return LerpUnclamped(from, to, Clamp01(t));
}

/// Where `value` lies between the two, clamped to 0..1; 0 when they are equal.
inline float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// `value` wrapped into 0..length.
float Repeat(float value, float length);

/// Rises from 0 to `length` and falls again as `value` grows.
float PingPong(float value, float length);

/// The shortest turn from one angle to another, in -180..180.
float DeltaAngle(float from, float to);

/// The nearest integer, halves going to the even one. Saturates, and gives 0 for NaN.
int RoundToInt(float value);

float MoveTowards(float current, float target, float maxStep);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep);

/// One step of a critically damped spring that never overshoots. `velocity` is its state.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = kInfinity);
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime,
                float maxSpeed = kInfinity);

/// The direction of a vector, or zero for one that is too short to have any. Inline, for every ray takes one.
inline Vec3 Normalized(Vec3 vector) {
  const float length = glm::length(vector);
  return length > 1e-5f ? vector / length : Vec3(0);
}

/// The angle between two directions, in 0..180; 0 when one of them is zero.
float Angle(Vec3 from, Vec3 to);

/// The rotation about Z, then X, then Y.
Quat Euler(Vec3 angles);
inline Quat Euler(float x, float y, float z) { return Euler({x, y, z}); }

/// The inverse of `Euler`, each angle in [0, 360).
Vec3 EulerAngles(Quat rotation);

Quat AngleAxis(float angle, Vec3 axis);

/// The rotation that turns Z to `forward` and Y as near to `up` as it can; none for a zero `forward`.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);

/// The shortest rotation that turns one direction into another.
Quat FromToRotation(Vec3 from, Vec3 to);

float Angle(Quat from, Quat to);

/// Both take the short way round and clamp `t` to 0..1.
Quat Slerp(Quat from, Quat to, float t);
Quat Lerp(Quat from, Quat to, float t);

Quat RotateTowards(Quat from, Quat to, float maxAngle);

}  // namespace engine
