#pragma once

#include <memory>

#include "engine/console/console_painter.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_event.h"

namespace engine {

/// Shows the `Console` over its rectangle while that is open. Dragging scrolls, as on a phone.
class ConsoleWindow final : public Graphic, public PressHandler, public DragHandler {
 public:
  void OnPress(const PointerEvent& event) override;
  void OnRelease(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

 private:
  void OnUpdate() override;
  void OnDisable() override { _painter.reset(); }
  void BuildMesh(GraphicMesh& mesh, const MeshContext& context) override;

  std::unique_ptr<ConsolePainter> _painter;  ///< Only while the console is open.
  bool _held = false;
  bool _tapped = false;  ///< A press counts for one frame even when its release comes in the same.
  bool _dragged = false;
  float _scroll = 0;
};

}  // namespace engine
