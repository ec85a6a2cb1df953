/*
 * Counts values up or down over time, and holds small helpers for vectors, bytes, pictures and
 * rectangles. The IncrementTo overloads for numbers hand a CountTo routine to the main thread's
 * executor. Those for vectors count a progress from 0 to 1 and turn it into a point on the way, so
 * they share the same timing and ending.
 */
#include "framework/core/tools/value_extension.h"

#include <bit>

#include "engine/base/text.h"
#include "engine/math/random.h"
#include "engine/render/sprite.h"
#include "framework/core/runtime/main_thread_executor.h"

namespace Corvana::Tools::Extensions::ValueExtension {
namespace {

using Ambit::MainThreadExecutor;
using engine::Vec2;
using engine::Vec3;

// Takes its parameters by value, because the routine lives on over many frames after the caller
// has returned. A duration of zero or less skips the loop and reports the target at once.
template <class Number>
engine::Routine CountTo(Number start, Number target, float duration, std::function<void(Number)> stepAction,
                        Action finishAction, Easing easing) {
  // Kept as a double: a float would lose fractions of a second once the clock has run for long.
  // Only the small difference is narrowed.
  const double startTime = engine::Time::RealSinceStartup();
  for (float timer = 0; timer < duration; timer = static_cast<float>(engine::Time::RealSinceStartup() - startTime)) {
    const float progress = Services::GameTools::Easings::Interpolate(timer / duration, easing);
    // Counting linearly from 0 to 10 in 3 seconds gives 3.33 after one second, reported as 3 for
    // an integer. The limit below is `lowest`, since `min` of a float is the smallest positive
    // number.
    const double value = engine::LerpUnclamped(static_cast<float>(start), static_cast<float>(target), progress);
    // A curve that overshoots may leave the range of an integer.
    stepAction(static_cast<Number>(
        std::clamp<double>(value, std::numeric_limits<Number>::lowest(), std::numeric_limits<Number>::max())));
    co_await engine::NextFrame{};
  }
  // The loop ends before the progress reaches 1, so the exact target is reported here.
  // `stepAction` must hold a function, while `finishAction` may be empty.
  stepAction(target);
  if (finishAction) finishAction();
}

template <class Vector>
std::function<void(float)> Along(Vector start, Vector target, std::function<void(Vector)> stepAction) {
  // Captures copies, as the function outlives this call. Progress outside 0 to 1, from an
  // overshooting curve, carries the point beyond its ends.
  return [=](float progress) { stepAction(engine::LerpUnclamped(start, target, progress)); };
}

}  // namespace

void IncrementTo(int start, int target, float duration, std::function<void(int)> stepAction, Action finishAction,
                 Easing easing) {
  MainThreadExecutor::ExecuteRoutine(
      IntSubCountTo(start, target, duration, std::move(stepAction), std::move(finishAction), easing));
}

void IncrementTo(float start, float target, float duration, std::function<void(float)> stepAction, Action finishAction,
                 Easing easing) {
  MainThreadExecutor::ExecuteRoutine(
      FloatSubCountTo(start, target, duration, std::move(stepAction), std::move(finishAction), easing));
}

void IncrementTo(Vec2 start, Vec2 target, float duration, std::function<void(Vec2)> stepAction, Action finishAction,
                 Easing easing) {
  // One eased progress drives all components, so the point keeps to the straight line between
  // start and target.
  IncrementTo(0.0f, 1.0f, duration, Along(start, target, std::move(stepAction)), std::move(finishAction), easing);
}

void IncrementTo(Vec3 start, Vec3 target, float duration, std::function<void(Vec3)> stepAction, Action finishAction,
                 Easing easing) {
  IncrementTo(0.0f, 1.0f, duration, Along(start, target, std::move(stepAction)), std::move(finishAction), easing);
}

engine::Routine IntSubCountTo(int start, int target, float duration, std::function<void(int)> stepAction,
                              Action finishAction, Easing easing) {
  return CountTo(start, target, duration, std::move(stepAction), std::move(finishAction), easing);
}

engine::Routine FloatSubCountTo(float start, float target, float duration, std::function<void(float)> stepAction,
                                Action finishAction, Easing easing) {
  return CountTo(start, target, duration, std::move(stepAction), std::move(finishAction), easing);
}

Vec2 Rotate(Vec2 v, float degrees) {
  const Vec2 turn = DegreeToVector2(degrees);
  // The product of two complex numbers, with `turn` as the unit one: (1, 0) turned by 90 degrees
  // gives (0, 1), up to rounding.
  return {turn.x * v.x - turn.y * v.y, turn.x * v.y + turn.y * v.x};
}

Vec2 Random(Vec2 /*v*/, float rangeX, float rangeY) {
  engine::Random& random = engine::Random::Shared();
  // The absolute value lets a negative range mean the same as a positive one: -3 draws between -3
  // and 3.
  const float x = random.Range(-std::abs(rangeX), std::abs(rangeX));
  return {x, random.Range(-std::abs(rangeY), std::abs(rangeY))};
}

std::vector<std::uint8_t> ToByteArray(std::string_view str) {
  std::vector<std::uint8_t> bytes;
  for (const std::string_view piece : engine::Split(str, '-')) {
    // Appends a zero byte and parses straight into it. "1FF" fails because it does not fit into a
    // byte.
    const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), bytes.emplace_back(), 16);
    // The end is compared as well, because "1G" parses as 1 and merely stops at the G.
    if (error != std::errc() || end != piece.data() + piece.size()) {
      throw engine::FormatError(fmt::format("\"{}\" is not a hexadecimal byte", piece));
    }
  }
  return bytes;
}

engine::Ref<engine::Texture> ToTexture2D(std::string_view bytes, int width, int height) {
  const auto texture = engine::Texture::Create(width, height);
  texture->Decode(bytes);
  return texture;
}

engine::Ref<engine::Sprite> ToSprite(std::string_view bytes, int width, int height) {
  return engine::Sprite::Create(ToTexture2D(bytes, width, height), engine::Rect::FromCorners({0, 0}, {width, height}),
                                centeredPivot);
}

// Rounds up even where the lower power is nearer: 9 gives 16, and 8 stays 8. Zero and negative
// numbers give 1.
int GetClosestPowerOf2(int i) { return static_cast<int>(std::bit_ceil(static_cast<unsigned>(std::max(i, 1)))); }

engine::Rect Rescaled(engine::Rect rect, float multiplier) {
  // Moves the corner by half of the size lost: a width of 10 from x = 0, scaled by 0.5, runs from
  // 2.5 to 7.5.
  const Vec2 corner = rect.Min() + (1 - multiplier) * rect.Size() * 0.5f;
  return {corner.x, corner.y, rect.width * multiplier, rect.height * multiplier};
}

// Adds the margin on all four sides, so 10 by 10 at the origin with a padding of 2 becomes 14 by
// 14 at (-2, -2). A negative padding shrinks it.
engine::Rect WithPadding(engine::Rect rect, int padding) {
  const auto margin = static_cast<float>(padding);
  return {rect.x - margin, rect.y - margin, rect.width + 2 * margin, rect.height + 2 * margin};
}

}  // namespace Corvana::Tools::Extensions::ValueExtension
