/*
 * Draws its own texture, not the shared atlas, as a single quad in the graphic's colour, with
 * nothing cropped.
 */
#include "engine/ui/raw_image.h"

#include "engine/render/texture.h"

namespace engine {

void RawImage::Describe(TypeBuilder<RawImage>& type) { type.Base<Graphic>().Field("texture", &RawImage::_texture); }

void RawImage::BuildMesh(GraphicMesh& mesh, const MeshContext& context) {
  if (!_texture) return;
  mesh.SetTexture(_texture);
  mesh.AddQuad(context.rect, GetColor(), {0, 0, 1, 1});
}

}  // namespace engine
