#pragma once

#include "engine/math/color.h"

/// How the carousels tint a card's picture: a silhouette while it is locked, dimmed while it is off centre.
inline engine::Color CardTint(bool unlocked, bool isCenter) {
  constexpr engine::Color kGrey{0.5f, 0.5f, 0.5f, 1};
  if (!unlocked) return engine::kBlack;
  return isCenter ? engine::kWhite : kGrey;
}
