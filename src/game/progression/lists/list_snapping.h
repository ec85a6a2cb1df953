#pragma once

#include <cmath>

/// What the two components that snap a list to whole cells share.
namespace ListSnapping {

inline constexpr float kSeconds = 0.2f;
inline constexpr char kNoItemSize[] = "请设置Item的宽度";

/// How far to scroll so that a cell starts at the list's edge: on to the next once more than half an item has gone by.
inline float Target(float scrolled, float pitch, float halfItem) {
  const float distance = std::abs(scrolled);
  const float before = std::floor(distance / pitch) * pitch;
  return before + halfItem < distance ? before + pitch : before;
}

}  // namespace ListSnapping
