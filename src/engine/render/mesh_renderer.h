#pragma once

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace engine {

/// Holds a mesh that code builds, and shows it.
class MeshRenderer final : public Renderer {
 public:
  static void Describe(TypeBuilder<MeshRenderer>& type);

  Ref<Mesh> SharedMesh() const { return _mesh; }
  /// The mesh stays its maker's to destroy.
  void SetSharedMesh(Ref<Mesh> mesh) { _mesh = mesh; }
  /// Shows a mesh that is this renderer's alone and goes with it: empty at first, and the same one each time.
  Ref<Mesh> OwnMesh();

  Extent WorldExtent() override;
  void Emit(Geometry& geometry, const View& view) override;

 private:
  void OnDestroy() override;

  Ref<Mesh> _mesh;
  Ref<Mesh> _ownMesh;
};

}  // namespace engine
