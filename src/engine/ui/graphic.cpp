/*
 * Caches a graphic's mesh between frames. `GetMesh` compares the rectangle, scale and atlas
 * generation with those of the last build, while the dirty flag stands for changes to the
 * graphic's own fields.
 */
#include "engine/ui/graphic.h"

#include "engine/ui/paint/atlas.h"
#include "engine/ui/pointer_event.h"

namespace engine {

void Graphic::Describe(TypeBuilder<Graphic>& type) {
  type.Field("color", &Graphic::_color).Field("hitTarget", &Graphic::_hitTarget);
}

bool Graphic::HitTarget() const {
  // A set value wins even when it is false and the object has handlers.
  if (_hitTarget) return *_hitTarget;
  return GetComponent<PressHandler>() || GetComponent<ClickHandler>() || GetComponent<DragHandler>() ||
         GetComponent<HitFilter>();
}

Rect Graphic::LocalRect() const {
  const RectTransform* rect = GetTransform().AsRect();
  return rect ? rect->LocalRect() : Rect{};
}

const GraphicMesh& Graphic::GetMesh(Atlas& atlas, float pixelsPerUnit) {
  const Surroundings now{LocalRect(), pixelsPerUnit, atlas.Generation()};
  if (_dirty || now != _builtFor) {
    // Cleared before the build, so that a `MarkDirty` during it still counts at the next call.
    _dirty = false;
    _builtFor = now;
    _mesh.Clear();
    BuildMesh(_mesh, {atlas, now.rect, pixelsPerUnit});
  }
  return _mesh;
}

void Graphic::BuildMesh(GraphicMesh& mesh, const MeshContext& context) { mesh.AddQuad(context.rect, _color); }

}  // namespace engine
