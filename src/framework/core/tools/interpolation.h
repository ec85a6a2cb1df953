#pragma once

#include <cstdint>

#include "engine/reflect/type.h"

/// Curves that shape a progress from 0 to 1, and timed blends along them. Only `Boing` clamps its argument.
namespace Corvana::Tools::Extensions::Interpolation {

enum class Type : std::int32_t {
  Lin,
  Sin,
  Cos,
  Exp,
  Smooth,
  Smoother,
  Boing,
  Circle,
  Swing,
  SwingIn,
  SwingOut,
  BounceOut,
  CircleOut,
  Exp10Out,
  Swing4Out,
  SinOut,
  Swing8Out,
  Swing6Out
};

void Describe(engine::TypeBuilder<Type>& type);

using InterpolateFunc = float (*)(float);

/// A curve and how long it takes.
struct InterpolationParam {
  static void Describe(engine::TypeBuilder<InterpolationParam>& type);

  float Duration = 0.1f;  ///< In the unit of the time that is passed with it.
  Interpolation::Type Type = Interpolation::Type::Exp;
};

/// A value that names no curve leaves `t` as it is.
float Interpolate(Type interpolationType, float t);
/// `t` is the time elapsed, not a progress.
float Interpolate(const InterpolationParam& param, float t);
/// Stays between `from` and `to` even where the curve overshoots.
float Lerp(float t, float from, float to, const InterpolationParam& param);

float Lin(float t);
float Sin(float t);
float SinOut(float t);
float Cos(float t);
float Exp(float t);
float Smooth(float t);
float Smoother(float t);
float Boing(float t);
float Circle(float t);
float CircleOut(float t);
float Swing(float t);
/// Runs from 1 down to 0: `SwingOut` upside down, not backwards.
float SwingIn(float t);
float SwingOut(float t);
float Swing4Out(float t);
float Swing6Out(float t);
float Swing8Out(float t);
float BounceOut(float t);
float Exp10Out(float t);

}  // namespace Corvana::Tools::Extensions::Interpolation
