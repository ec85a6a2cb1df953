/*
 * Shapes a progress with a curve picked from a table of functions by its `Type`. The overloads
 * that take a parameter set first divide the elapsed time by the duration, and `Lerp` turns the
 * result into a blend of two values. Several curves are built on others, so a change to `Exp`,
 * `Cos` or the two-argument `SwingOut` reaches those as well.
 */
#include "framework/core/tools/interpolation.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/math/math.h"
#include "engine/reflect/type_builder.h"

namespace Corvana::Tools::Extensions::Interpolation {
namespace {

using engine::kPi;

/// In the order of `Type`.
constexpr InterpolateFunc Interpolations[] = {Lin,       Sin,      Cos,       Exp,     Smooth,    Smoother,
                                              Boing,     Circle,   Swing,     SwingIn, SwingOut,  BounceOut,
                                              CircleOut, Exp10Out, Swing4Out, SinOut,  Swing8Out, Swing6Out};

// Only half of the first arc is used, so the arcs end at 0.17 + 0.34 + 0.2 + 0.15 = 0.86 and the
// curve rests at 1 from there.
constexpr std::array BouncesWidths = {0.34f, 0.34f, 0.2f, 0.15f};
// How far each arc dips below 1 at its middle.
constexpr std::array BouncesHeights = {1.0f, 0.26f, 0.11f, 0.03f};

// Rises past 1 and comes back to it at the end. A rate of 2 crosses 1 at t = 1/3, a rate of 4
// already at 1/5.
float SwingOut(float t, float rate) {
  const float u = t - 1;
  return 1 + u * u * (rate + (rate + 1) * u);
}

}  // namespace

void Describe(engine::TypeBuilder<Type>& type) {
  type.Value("Lin", Type::Lin)
      .Value("Sin", Type::Sin)
      .Value("Cos", Type::Cos)
      .Value("Exp", Type::Exp)
      .Value("Smooth", Type::Smooth)
      .Value("Smoother", Type::Smoother)
      .Value("Boing", Type::Boing)
      .Value("Circle", Type::Circle)
      .Value("Swing", Type::Swing)
      .Value("SwingIn", Type::SwingIn)
      .Value("SwingOut", Type::SwingOut)
      .Value("BounceOut", Type::BounceOut)
      .Value("CircleOut", Type::CircleOut)
      .Value("Exp10Out", Type::Exp10Out)
      .Value("Swing4Out", Type::Swing4Out)
      .Value("SinOut", Type::SinOut)
      .Value("Swing8Out", Type::Swing8Out)
      .Value("Swing6Out", Type::Swing6Out);
}

void InterpolationParam::Describe(engine::TypeBuilder<InterpolationParam>& type) {
  type.Field("Duration", &InterpolationParam::Duration).Field("Type", &InterpolationParam::Type);
}

float Interpolate(Type interpolationType, float t) {
  const auto index = static_cast<std::size_t>(interpolationType);
  // A negative value becomes a huge index in the cast, so this one comparison rejects it too.
  return index < std::size(Interpolations) ? Interpolations[index](t) : t;
}

// With the default parameters, 0.05 elapsed is a progress of 0.5, which `Exp` turns into 0.25.
float Interpolate(const InterpolationParam& param, float t) { return Interpolate(param.Type, t / param.Duration); }

float Lerp(float t, float from, float to, const InterpolationParam& param) {
  return from + (to - from) * std::clamp(Interpolate(param, t), 0.0f, 1.0f);
}

float Lin(float t) { return t; }

float Sin(float t) { return std::sin(t * kPi * 0.5f); }

float SinOut(float t) { return Sin(t); }

float Cos(float t) { return 1 - std::cos(t * kPi * 0.5f); }

// A plain square, which the circle curves also use for negative arguments.
float Exp(float t) { return t * t; }

float Smooth(float t) { return Cos(t); }

float Smoother(float t) { return t * t * t * (10 + (6 * t - 15) * t); }

float Boing(float t) {
  // Past 1 the base of the power below would be negative and the result NaN.
  t = std::clamp(t, 0.0f, 1.0f);
  const double phase = (0.2 + 2.5 * t * t * t) * (t * kPi);
  const float wobble = t + std::sin(static_cast<float>(phase)) * std::pow(1 - t, 2.2f);
  return static_cast<float>((1 + (1.0 - t) * 1.2) * wobble);
}

float Circle(float t) {
  // Two quarter circles that meet at 0.5.
  return t <= 0.5f ? (1 - std::sqrt(1 - Exp(2 * t))) * 0.5f : (std::sqrt(1 - Exp(2 * (t - 1))) + 1) * 0.5f;
}

float CircleOut(float t) { return std::sqrt(1 - Exp(t - 1)); }

float Swing(float t) {
  const float u = t <= 0.5f ? 2 * t : 2 * (t - 1);
  // Dips below 0 until t = 0.375 and exceeds 1 after 0.625; both halves give 0.5 in the middle.
  return t <= 0.5f ? 0.5f * u * u * (4 * u - 3) : 1 + 0.5f * u * u * (3 + 4 * u);
}

float SwingIn(float t) { return 1 - SwingOut(t); }

float SwingOut(float t) { return SwingOut(t, 2); }

float Swing4Out(float t) { return SwingOut(t, 4); }

float Swing6Out(float t) { return SwingOut(t, 6); }

float Swing8Out(float t) { return SwingOut(t, 8); }

float BounceOut(float t) {
  if (t == 1) return 1;
  // The curve starts at the top of the first arc.
  t += BouncesWidths[0] * 0.5f;
  for (std::size_t i = 0; i < BouncesWidths.size(); ++i) {
    const float width = BouncesWidths[i];
    if (t <= width) {
      const float x = t / width;
      const float depth = x * BouncesHeights[i] * (4 / width);
      // `width` cancels out, leaving 1 - 4 * height * x * (1 - x). At the start x is 0.5 and the
      // height 1, which gives 0.
      return 1 - width * (depth - x * depth);
    }
    t -= width;
  }
  return 1;
}

float Exp10Out(float t) {
  // The value of 2^-10. Taking it off and rescaling makes the curve start at 0 and reach 1, not
  // just come near it.
  constexpr float kAtEnd = 1.0f / 1024;
  return 1 - (static_cast<float>(std::exp2(-10.0 * t)) - kAtEnd) / (1 - kAtEnd);
}

}  // namespace Corvana::Tools::Extensions::Interpolation
