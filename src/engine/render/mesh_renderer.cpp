/*
 * Shows a mesh by appending its geometry in world space with the renderer's paint; without a mesh
 * it adds nothing and its extent is empty.
 */
#include "engine/render/mesh_renderer.h"

namespace engine {

void MeshRenderer::Describe(TypeBuilder<MeshRenderer>& type) {
  type.Base<Renderer>().Field("mesh", &MeshRenderer::_mesh);
}

Ref<Mesh> MeshRenderer::OwnMesh() {
  if (!_ownMesh) _ownMesh = Mesh::Create(Name());
  // Also switches back from a shared mesh set in the meantime.
  return _mesh = _ownMesh;
}

Extent MeshRenderer::WorldExtent() {
  return _mesh ? _mesh->LocalExtent().Transformed(GetTransform().LocalToWorld()) : Extent{};
}

void MeshRenderer::Emit(Geometry& geometry, const View&) {
  if (_mesh) geometry.Append(_mesh->GetGeometry(), GetTransform().LocalToWorld(), Paint());
}

void MeshRenderer::OnDestroy() {
  Renderer::OnDestroy();
  Destroy(_ownMesh);
}

}  // namespace engine
