#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/async/routine.h"
#include "engine/math/rect.h"
#include "framework/core/runtime/easings.h"

namespace engine {
class Sprite;
class Texture;
}  // namespace engine

namespace Corvana::Tools::Extensions::ValueExtension {

using Easing = Services::GameTools::Easings::EasingFunctions;
using Action = std::function<void()>;

inline constexpr engine::Vec2 centeredPivot{0.5f, 0.5f};

/// From the next update on, reports a value every frame for `duration` seconds of real time, and last the target.
/// Nothing can stop it: the callbacks capture a `Ref`, never `this`.
void IncrementTo(int start, int target, float duration, std::function<void(int)> stepAction, Action finishAction = {},
                 Easing easing = Easing::Linear);
void IncrementTo(float start, float target, float duration, std::function<void(float)> stepAction,
                 Action finishAction = {}, Easing easing = Easing::Linear);
void IncrementTo(engine::Vec2 start, engine::Vec2 target, float duration, std::function<void(engine::Vec2)> stepAction,
                 Action finishAction = {}, Easing easing = Easing::Linear);
void IncrementTo(engine::Vec3 start, engine::Vec3 target, float duration, std::function<void(engine::Vec3)> stepAction,
                 Action finishAction = {}, Easing easing = Easing::Linear);

/// The routines of `IncrementTo`, for a caller that runs them itself. Integers are truncated toward zero.
engine::Routine IntSubCountTo(int start, int target, float duration, std::function<void(int)> stepAction,
                              Action finishAction = {}, Easing easing = Easing::Linear);
engine::Routine FloatSubCountTo(float start, float target, float duration, std::function<void(float)> stepAction,
                                Action finishAction = {}, Easing easing = Easing::Linear);

inline engine::Vec2 RadianToVector2(float radian) { return {std::cos(radian), std::sin(radian)}; }
inline engine::Vec2 DegreeToVector2(float degree) { return RadianToVector2(degree * engine::kDegToRad); }
inline bool AlmostEqual(float a, float b, float epsilon) { return std::abs(a - b) < epsilon; }

/// Counter-clockwise.
engine::Vec2 Rotate(engine::Vec2 v, float degrees);

/// An offset about zero, from the game's shared generator. `v` does not enter it.
engine::Vec2 Random(engine::Vec2 v, float rangeX, float rangeY);
inline engine::Vec2 Random(engine::Vec2 v, float range) { return Random(v, range, range); }

/// Reads "0A-FF-3". Throws `FormatError`.
std::vector<std::uint8_t> ToByteArray(std::string_view str);

/// Decodes a PNG or JPEG picture. Bytes that are neither leave a blank texture of the given size.
engine::Ref<engine::Texture> ToTexture2D(std::string_view bytes, int width, int height);
engine::Ref<engine::Sprite> ToSprite(std::string_view bytes, int width, int height);

/// The smallest that is not below `i`, for `i` up to 2^30.
int GetClosestPowerOf2(int i);

/// About its centre.
engine::Rect Rescaled(engine::Rect rect, float multiplier);
engine::Rect WithPadding(engine::Rect rect, int padding);

}  // namespace Corvana::Tools::Extensions::ValueExtension
