/*
 * Narrows the appearance's clip to this object's screen rectangle, first moved by any displacement
 * already gathered; nested clips therefore only shrink it.
 */
#include "engine/ui/clip.h"

namespace engine {

void Clip::Affect(Appearance& appearance) const {
  Rect bounds = ScreenBounds(GetRect());
  if (const auto& moved = appearance.displacement) {
    bounds = Rect::FromCorners(*moved * Vec4(bounds.Min(), 0, 1), *moved * Vec4(bounds.Max(), 0, 1));
  }
  appearance.clip = appearance.clip ? appearance.clip->Intersection(bounds) : bounds;
}

}  // namespace engine
