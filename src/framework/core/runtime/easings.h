/*
 * Declares the easing curves, the enum that names them and `Interpolate`, which runs the curve for
 * an enum value. Code that knows its curve can call the function itself; code that reads the
 * choice from data goes through the enum.
 */
#pragma once

#include <cstdint>

#include "engine/reflect/type.h"

/// Easing curves from (0, 0) to (1, 1). None of them clamps its argument.
namespace Corvana::Services::GameTools::Easings {

// Pi and its half, rounded to float. A sine taken at `PI` is therefore tiny but not exactly 0.
inline constexpr float PI = 3.14159274f;
inline constexpr float HALFPI = 1.57079637f;

// The numbers count up from 0 and index the curve table, so inserting or moving an entry shifts
// the ones after it and needs the same change there.
enum class EasingFunctions : std::int32_t {
  Linear,
  QuadraticEaseIn,
  QuadraticEaseOut,
  QuadraticEaseInOut,
  CubicEaseIn,
  CubicEaseOut,
  CubicEaseInOut,
  QuarticEaseIn,
  QuarticEaseOut,
  QuarticEaseInOut,
  QuinticEaseIn,
  QuinticEaseOut,
  QuinticEaseInOut,
  SineEaseIn,
  SineEaseOut,
  SineEaseInOut,
  CircularEaseIn,
  CircularEaseOut,
  CircularEaseInOut,
  ExponentialEaseIn,
  ExponentialEaseOut,
  ExponentialEaseInOut,
  ElasticEaseIn,
  ElasticEaseOut,
  ElasticEaseInOut,
  BackEaseIn,
  BackEaseOut,
  BackEaseInOut,
  BounceEaseIn,
  BounceEaseOut,
  BounceEaseInOut,
};

void Describe(engine::TypeBuilder<EasingFunctions>& type);

/// A value that names no curve leaves `p` as it is.
float Interpolate(float p, EasingFunctions function);

float Linear(float p);
// Within a family, EaseOut(p) is 1 - EaseIn(1 - p), and EaseInOut is EaseIn at half size followed
// by EaseOut at half size, up to rounding.
float QuadraticEaseIn(float p);
float QuadraticEaseOut(float p);
float QuadraticEaseInOut(float p);
float CubicEaseIn(float p);
float CubicEaseOut(float p);
float CubicEaseInOut(float p);
float QuarticEaseIn(float p);
float QuarticEaseOut(float p);
float QuarticEaseInOut(float p);
float QuinticEaseIn(float p);
float QuinticEaseOut(float p);
float QuinticEaseInOut(float p);
float SineEaseIn(float p);
float SineEaseOut(float p);
float SineEaseInOut(float p);
float CircularEaseIn(float p);
float CircularEaseOut(float p);
float CircularEaseInOut(float p);
float ExponentialEaseIn(float p);
float ExponentialEaseOut(float p);
float ExponentialEaseInOut(float p);
float ElasticEaseIn(float p);
float ElasticEaseOut(float p);
float ElasticEaseInOut(float p);
float BackEaseIn(float p);
float BackEaseOut(float p);
float BackEaseInOut(float p);
float BounceEaseIn(float p);
float BounceEaseOut(float p);
float BounceEaseInOut(float p);

}  // namespace Corvana::Services::GameTools::Easings
