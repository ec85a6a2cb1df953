#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/runtime/system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/system/painter.h"
#include "engine/ui/system/pointer_router.h"

namespace engine {

class Canvas;
class LayoutGroup;

/// An enabled graphic, with all that it inherits from the objects above it.
struct ShownGraphic {
  /// Whether a touch at a screen point would hit it, were nothing in front.
  bool Takes(Vec2 point) const;

  Graphic* graphic;
  const Canvas* canvas;  ///< The root.
  Appearance appearance;
  int sequence;  ///< Its place in the walk of the trees, which decides between equal sort orders.
};

/// The object of the last graphic that takes a touch at `point`, if any.
Ref<SceneObject> TopmostAt(std::span<const ShownGraphic> graphics, Vec2 point);

/// How an object of an enabled canvas is shown now, as the walk of the trees would find it; empty when it is not on
/// show at all: inactive, flattened, or outside any canvas.
std::optional<Appearance> AppearanceOf(const Transform& transform);

/// Knows the enabled canvases and layouts. In a frame that is neither drawn nor touched, all it does is see whether the
/// screen or a layout has changed.
class CanvasSystem final : public System {
 public:
  CanvasSystem();

  void Add(Canvas& canvas);
  void Remove(Canvas& canvas);
  void Add(LayoutGroup& layout);
  void Remove(LayoutGroup& layout);

  /// Every graphic on show, in drawing order. Valid until the next call, or until the scene changes.
  std::span<const ShownGraphic> CollectGraphics();

 private:
  void OnInput() override { FitCanvases(); }
  void OnLayout() override;
  void FitCanvases();
  void Collect(const Transform& transform, const Canvas& canvas, Appearance appearance);

  std::vector<Ref<Canvas>> _canvases;
  std::vector<Ref<LayoutGroup>> _layouts;
  std::vector<ShownGraphic> _shown;
  Ref<Scene> _scene;  ///< The active one when the interface was last drawn.
  PointerRouter _router;
  Painter _painter;
};

}  // namespace engine
