#pragma once

#include <optional>

#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/rect_transform.h"

namespace engine {

class Graphic;

/// How an object of a canvas is shown, beyond what its transform says. Its children inherit it.
struct Appearance {
  /// Moves and resizes the picture about the pivot of `transform`, by `offset` in that transform's units.
  void Displace(const Transform& transform, Vec2 offset, float scale = 1, float angle = 0);

  Color tint;
  std::optional<Mat4> displacement;  ///< In world space. It moves the picture only: touches go by the transform.
  std::optional<Rect> clip;          ///< In screen pixels.
  int sortOrder = 0;
  bool touchable = true;
};

/// A component of the interface toolkit.
class Widget : public Behaviour {
 public:
  /// Throws `InvalidOperationError` when the object has a plain transform.
  RectTransform& GetRect() const;

  /// Changes how this object and those below it are shown. Asked only when a frame is drawn or a touch is tested.
  virtual void Affect(Appearance& /*appearance*/) const {}

  /// Null unless this is one.
  virtual Graphic* AsGraphic() { return nullptr; }
};

/// The upright box around `rect` in the local space of `space`.
Rect RelativeBounds(const Transform& space, const RectTransform& rect);

/// The same, around `rect` and all its active descendants.
Rect RelativeBoundsWithChildren(const Transform& space, const RectTransform& rect);

/// The upright box around a rectangle of an overlay canvas, in screen pixels.
Rect ScreenBounds(const RectTransform& rect);

/// Whether a rectangle of an overlay canvas holds a screen point. One that is scaled flat holds none.
bool ContainsScreenPoint(const RectTransform& rect, Vec2 point);

}  // namespace engine
