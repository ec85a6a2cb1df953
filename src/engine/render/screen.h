#pragma once

#include "engine/math/math.h"

/// The picture that the player sees, in pixels counted from its bottom left. Without a window it keeps its default
/// size.
namespace engine::Screen {

inline constexpr int kDefaultWidth = 540, kDefaultHeight = 960;
inline constexpr float kDefaultDpi = 96;

int Width();
int Height();
Vec2 Size();
/// Zero when the display doesn't say.
float Dpi();

/// For the window, and for tests.
void SetSize(int width, int height);
void SetDpi(float dpi);

}  // namespace engine::Screen
