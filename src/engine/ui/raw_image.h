#pragma once

#include "engine/ui/graphic.h"

namespace engine {

/// A whole texture stretched over the rectangle, for pictures that change: a camera's or a video's. Without a texture
/// it shows nothing.
class RawImage final : public Graphic {
 public:
  static void Describe(TypeBuilder<RawImage>& type);

  const Ref<Texture>& GetTexture() const { return _texture; }
  void SetTexture(const Ref<Texture>& texture) { Change(_texture, texture); }

 private:
  void BuildMesh(GraphicMesh& mesh, const MeshContext& context) override;

  Ref<Texture> _texture;
};

}  // namespace engine
