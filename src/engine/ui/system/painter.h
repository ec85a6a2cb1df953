#pragma once

#include <span>
#include <vector>

#include "engine/render/draw_list.h"

namespace engine {

class Atlas;
class GraphicMesh;
struct ShownGraphic;

/// Turns the graphics on show into the renderer's draw lists. Once warm, it allocates nothing.
class Painter {
 public:
  void Paint(std::span<const ShownGraphic> graphics, Atlas& atlas, InterfaceLists& lists);

 private:
  void PaintOne(const ShownGraphic& shown, Atlas& atlas, InterfaceLists& lists);
  /// Passes on the rectangles that the graphic's mesh paints opaque, as they fall on the screen.
  static void AddOpaque(const GraphicMesh& mesh, const Mat4& toScreen, bool snapped, const std::optional<Rect>& clip,
                        InterfaceLists& lists);

  std::vector<DrawVertex> _vertices;
};

}  // namespace engine
