/*
 * Describes the sorting layer field and, on waking, adds a world canvas unless the parent lookup
 * finds one.
 */
#include "engine/ui/text_mesh.h"

#include "engine/ui/canvas.h"

namespace engine {

void TextMesh::Describe(TypeBuilder<TextMesh>& type) {
  type.Base<Label>().Field("sortingLayer", &TextMesh::_sortingLayer);
}

void TextMesh::OnWake() {
  if (!GetComponentInParent<Canvas>()) Owner().AddComponent<Canvas>()->SetMode(Canvas::Mode::World);
}

}  // namespace engine
