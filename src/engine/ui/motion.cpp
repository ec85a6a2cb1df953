/*
 * Computes a pose from the time since Restart and applies it on top of the appearance it is given.
 * Affect keeps no progress of its own: it turns elapsed time into a count of cycles, and that into
 * a fraction `t` which each kind shapes in its own way. Restart therefore only has to move the
 * start time.
 */
#include "engine/ui/motion.h"

#include <cmath>

#include "engine/runtime/time.h"

namespace engine {
namespace {

constexpr float kPopStartScale = 0.6f;
constexpr float kPopOvershoot = 2.2f;
constexpr float kPopFadeSpeed = 3;  ///< A popping object is opaque for all but the first third.

/// From 0 to 1, fast at first; with an overshoot it passes 1 on the way.
float EaseOut(float t, float overshoot = 0) {
  const float rest = t - 1;
  // `rest` runs from -1 to 0, so the result is 0 at the start and 1 at the end whatever the
  // overshoot.
  return 1 + rest * rest * ((overshoot + 1) * rest + overshoot);
}

}  // namespace

void Describe(TypeBuilder<Motion::Kind>& type) {
  using enum Motion::Kind;
  type.Name("MotionKind").Value("Pop", Pop).Value("Fade", Fade).Value("Slide", Slide);
  type.Value("Pulse", Pulse).Value("Bob", Bob).Value("Spin", Spin);
}

void Motion::Describe(TypeBuilder<Motion>& type) {
  type.Field("kind", &Motion::_kind)
      .Field("duration", &Motion::_duration)
      .Field("delay", &Motion::_delay)
      .Field("amount", &Motion::_amount)
      .Field("offset", &Motion::_offset)
      .Operation("Restart", &Motion::Restart);
}

void Motion::Restart() { _startTime = Time::RealSinceStartup(); }

void Motion::Affect(Appearance& appearance) const {
  if (_duration <= 0) return;
  // During the delay this stays 0, which holds an entrance at its first, fully transparent pose.
  const double cycles = std::max(0.0, Time::RealSinceStartup() - _startTime - _delay) / _duration;
  const bool isEntrance = _kind == Kind::Pop || _kind == Kind::Fade || _kind == Kind::Slide;
  // Without this, `fmod` below would play a finished entrance again.
  if (isEntrance && cycles >= 1) return;

  const float t = static_cast<float>(std::fmod(cycles, 1.0));
  // 0 at both ends of a cycle and 1 halfway, so the loop has no jump.
  const float swing = (1 - std::cos(2 * kPi * t)) / 2;
  switch (_kind) {
    case Kind::Pop:
      appearance.tint.a *= Clamp01(t * kPopFadeSpeed);
      // Unclamped, since the easing peaks near 1.15 at about t = 0.54, which makes the scale about
      // 1.06.
      appearance.Displace(GetTransform(), Vec2(0), LerpUnclamped(kPopStartScale, 1.0f, EaseOut(t, kPopOvershoot)));
      break;
    case Kind::Fade: appearance.tint.a *= t; break;
    case Kind::Slide:
      appearance.tint.a *= EaseOut(t);
      appearance.Displace(GetTransform(), _offset * (1 - EaseOut(t)));
      break;
    case Kind::Pulse: appearance.Displace(GetTransform(), Vec2(0), 1 + _amount * swing); break;
    case Kind::Bob: appearance.Displace(GetTransform(), _offset * swing); break;
    case Kind::Spin: appearance.Displace(GetTransform(), Vec2(0), 1, -360 * t); break;
  }
}

}  // namespace engine
