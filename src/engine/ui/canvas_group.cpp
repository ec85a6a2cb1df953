/*
 * Multiplies the group's clamped alpha into the tint it receives, so 0.5 on top of 0.5 leaves
 * 0.25, and can withdraw touchability but not restore it.
 */
#include "engine/ui/canvas_group.h"

namespace engine {

void CanvasGroup::Describe(TypeBuilder<CanvasGroup>& type) {
  type.Field("alpha", &CanvasGroup::_alpha).Field("touchable", &CanvasGroup::_touchable);
}

void CanvasGroup::Affect(Appearance& appearance) const {
  appearance.tint.a *= Clamp01(_alpha);
  appearance.touchable = appearance.touchable && _touchable;
}

}  // namespace engine
