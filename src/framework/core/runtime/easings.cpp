/*
 * Computes easing curves, either called directly or picked by an enum value through `Interpolate`.
 * That value is an index into `kCurves`, so the enum and the table must keep the same order and
 * length. Many curves are built from others: a later half often reuses the EaseIn or EaseOut form
 * with a shifted and scaled argument. The functions hold no state, so they can be called in any
 * order.
 */
#include "framework/core/runtime/easings.h"

#include <cmath>
#include <iterator>

#include "engine/reflect/type_builder.h"

namespace Corvana::Services::GameTools::Easings {
namespace {

// Thirteen quarter turns, or 3.25 full waves, as `p` goes from 0 to 1. The odd quarter makes the
// sine 1 at the end, so `ElasticEaseIn(1)` comes out at 1.
constexpr float kElasticFrequency = 13 * HALFPI;

/// In the order of `EasingFunctions`.
constexpr float (*kCurves[])(float) = {Linear,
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
                                       BounceEaseInOut};

}  // namespace

// The names are plain strings, tied to the enum only by this list. A new curve needs an entry here
// as well as in the enum and in `kCurves`.
void Describe(engine::TypeBuilder<EasingFunctions>& type) {
  type.Value("Linear", EasingFunctions::Linear)
      .Value("QuadraticEaseIn", EasingFunctions::QuadraticEaseIn)
      .Value("QuadraticEaseOut", EasingFunctions::QuadraticEaseOut)
      .Value("QuadraticEaseInOut", EasingFunctions::QuadraticEaseInOut)
      .Value("CubicEaseIn", EasingFunctions::CubicEaseIn)
      .Value("CubicEaseOut", EasingFunctions::CubicEaseOut)
      .Value("CubicEaseInOut", EasingFunctions::CubicEaseInOut)
      .Value("QuarticEaseIn", EasingFunctions::QuarticEaseIn)
      .Value("QuarticEaseOut", EasingFunctions::QuarticEaseOut)
      .Value("QuarticEaseInOut", EasingFunctions::QuarticEaseInOut)
      .Value("QuinticEaseIn", EasingFunctions::QuinticEaseIn)
      .Value("QuinticEaseOut", EasingFunctions::QuinticEaseOut)
      .Value("QuinticEaseInOut", EasingFunctions::QuinticEaseInOut)
      .Value("SineEaseIn", EasingFunctions::SineEaseIn)
      .Value("SineEaseOut", EasingFunctions::SineEaseOut)
      .Value("SineEaseInOut", EasingFunctions::SineEaseInOut)
      .Value("CircularEaseIn", EasingFunctions::CircularEaseIn)
      .Value("CircularEaseOut", EasingFunctions::CircularEaseOut)
      .Value("CircularEaseInOut", EasingFunctions::CircularEaseInOut)
      .Value("ExponentialEaseIn", EasingFunctions::ExponentialEaseIn)
      .Value("ExponentialEaseOut", EasingFunctions::ExponentialEaseOut)
      .Value("ExponentialEaseInOut", EasingFunctions::ExponentialEaseInOut)
      .Value("ElasticEaseIn", EasingFunctions::ElasticEaseIn)
      .Value("ElasticEaseOut", EasingFunctions::ElasticEaseOut)
      .Value("ElasticEaseInOut", EasingFunctions::ElasticEaseInOut)
      .Value("BackEaseIn", EasingFunctions::BackEaseIn)
      .Value("BackEaseOut", EasingFunctions::BackEaseOut)
      .Value("BackEaseInOut", EasingFunctions::BackEaseInOut)
      .Value("BounceEaseIn", EasingFunctions::BounceEaseIn)
      .Value("BounceEaseOut", EasingFunctions::BounceEaseOut)
      .Value("BounceEaseInOut", EasingFunctions::BounceEaseInOut);
}

float Interpolate(float p, EasingFunctions function) {
  // A negative value turns into a huge unsigned one, so the single upper bound below catches both
  // ends.
  const auto index = static_cast<std::size_t>(function);
  return index < std::size(kCurves) ? kCurves[index](p) : p;
}

float Linear(float p) { return p; }

float QuadraticEaseIn(float p) { return p * p; }

float QuadraticEaseOut(float p) { return -(p * (p - 2)); }

// The halves meet at 0.5: the second gives -0.5 + 2 - 1 = 0.5, as does 2 * 0.25.
float QuadraticEaseInOut(float p) { return p < 0.5f ? 2 * p * p : (-2 * p * p) + (4 * p) - 1; }

float CubicEaseIn(float p) { return p * p * p; }

// The shifted argument runs from -1 to 0 and its cube keeps the sign, so adding 1 lifts the curve
// to 0..1. For 0.5 that is -0.125 + 1 = 0.875.
float CubicEaseOut(float p) { return CubicEaseIn(p - 1) + 1; }

float CubicEaseInOut(float p) { return p < 0.5f ? 4 * CubicEaseIn(p) : 0.5f * CubicEaseIn(2 * p - 2) + 1; }

float QuarticEaseIn(float p) { return p * p * p * p; }

// A fourth power would lose the sign of `p - 1`. Multiplying the cube by `1 - p` keeps the product
// negative: for 0.5, -0.125 * 0.5 + 1 = 0.9375.
float QuarticEaseOut(float p) { return CubicEaseIn(p - 1) * (1 - p) + 1; }

// The minus before the 8 does the same job here: for 0.75, -8 * 0.00390625 + 1 = 0.96875.
float QuarticEaseInOut(float p) { return p < 0.5f ? 8 * QuarticEaseIn(p) : -8 * QuarticEaseIn(p - 1) + 1; }

float QuinticEaseIn(float p) { return p * p * p * p * p; }

float QuinticEaseOut(float p) { return QuinticEaseIn(p - 1) + 1; }

float QuinticEaseInOut(float p) { return p < 0.5f ? 16 * QuinticEaseIn(p) : 0.5f * QuinticEaseIn(2 * p - 2) + 1; }

// The sine climbs from -1 to 0 over the range, and the 1 moves its start to 0.
float SineEaseIn(float p) { return std::sin((p - 1) * HALFPI) + 1; }

float SineEaseOut(float p) { return std::sin(p * HALFPI); }

float SineEaseInOut(float p) { return 0.5f * (1 - std::cos(p * PI)); }

// A quarter circle: 0.6 gives 1 - 0.8 = 0.2. Beyond -1..1 the root is of a negative number and the
// result is NaN.
float CircularEaseIn(float p) { return 1 - std::sqrt(1 - p * p); }

// The product equals 1 - (1 - p)², so 0.4 gives the root of 0.64, 0.8. It is negative outside
// 0..2, which gives NaN.
float CircularEaseOut(float p) { return std::sqrt((2 - p) * p); }

float CircularEaseInOut(float p) {
  // At 0.5 the root is 0 and the second half starts at 0.5. For 0.7 it is the root of 1.6 * 0.4,
  // 0.8, and the result 0.9.
  return p < 0.5f ? 0.5f * CircularEaseIn(2 * p) : 0.5f * (std::sqrt(-(2 * p - 3) * (2 * p - 1)) + 1);
}

// The power never reaches 0: at the start it would still be 2^-10, about 0.001. The exact test
// pins that end to 0.
float ExponentialEaseIn(float p) { return p == 0 ? p : std::exp2(10 * (p - 1)); }

// Likewise pinned at 1, where the formula stops at about 0.999.
float ExponentialEaseOut(float p) { return p == 1 ? p : 1 - std::exp2(-10 * p); }

float ExponentialEaseInOut(float p) {
  // Both ends need pinning here. Between them the halves meet at 0.5, where each power is 2^0.
  if (p == 0 || p == 1) return p;
  return p < 0.5f ? 0.5f * std::exp2(20 * p - 10) : -0.5f * std::exp2(-20 * p + 10) + 1;
}

// The power is an envelope that grows to 1, and the sine swings within it, so the result also goes
// below 0.
float ElasticEaseIn(float p) { return std::sin(kElasticFrequency * p) * std::exp2(10 * (p - 1)); }

// At 0 the sine is -1 and cancels the 1. At 1 it has come to a zero crossing, which leaves 1 up to
// rounding.
float ElasticEaseOut(float p) { return std::sin(-kElasticFrequency * (p + 1)) * std::exp2(-10 * p) + 1; }

float ElasticEaseInOut(float p) {
  return p < 0.5f ? 0.5f * ElasticEaseIn(2 * p) : 0.5f * ElasticEaseOut(2 * p - 1) + 0.5f;
}

// Pulls back below 0 before it rises: 0.5 gives 0.125 - 0.5 = -0.375.
float BackEaseIn(float p) { return p * p * p - p * std::sin(p * PI); }

// Turned about the centre, the dip becomes an overshoot: 0.5 gives 1.375. Callers must bear values
// above 1.
float BackEaseOut(float p) { return 1 - BackEaseIn(1 - p); }

float BackEaseInOut(float p) { return p < 0.5f ? 0.5f * BackEaseIn(2 * p) : 0.5f * BackEaseOut(2 * p - 1) + 0.5f; }

float BounceEaseIn(float p) { return 1 - BounceEaseOut(1 - p); }

// Four parabolas that join at the value 1, the points where the curve bounces. At 4/11 the first
// gives 121 * (16/121) / 16 = 1. Changing one coefficient or limit alone opens a jump at the
// joint.
float BounceEaseOut(float p) {
  // The float divisor matters: in integers, 4 / 11 would be 0 and this branch would never serve
  // the range.
  if (p < 4 / 11.0f) return (121 * p * p) / 16;
  if (p < 8 / 11.0f) return (363 / 40.0f * p * p) - (99 / 10.0f * p) + 17 / 5.0f;
  if (p < 9 / 10.0f) return (4356 / 361.0f * p * p) - (35442 / 1805.0f * p) + 16061 / 1805.0f;
  return (54 / 5.0f * p * p) - (513 / 25.0f * p) + 268 / 25.0f;
}

float BounceEaseInOut(float p) {
  // The second half maps 0.5..1 onto 0..1 and back into the upper half: 0.75 takes
  // `BounceEaseOut(0.5)`, 0.71875, to 0.859375.
  return p < 0.5f ? 0.5f * BounceEaseIn(2 * p) : 0.5f * BounceEaseOut(2 * p - 1) + 0.5f;
}

}  // namespace Corvana::Services::GameTools::Easings
