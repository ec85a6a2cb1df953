/*
 * Gives reflection a name for each alignment, listed row by row from the top in the order of the
 * enum.
 */
#include "engine/ui/alignment.h"

#include "engine/reflect/type_builder.h"

namespace engine {

void Describe(TypeBuilder<Alignment>& type) {
  using enum Alignment;
  type.Value("TopLeft", TopLeft).Value("Top", Top).Value("TopRight", TopRight);
  type.Value("Left", Left).Value("Center", Center).Value("Right", Right);
  type.Value("BottomLeft", BottomLeft).Value("Bottom", Bottom).Value("BottomRight", BottomRight);
}

}  // namespace engine
