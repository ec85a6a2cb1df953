/*
 * Rebuilds the cone mesh on every update, so that changes to the fields or the surroundings show
 * at once. It needs a MeshRenderer on the same object, and it owns the mesh it hands over.
 */
#include "game/level/sight/view_mesh_tester.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/level/sight/view_mesh_generator.h"

namespace Ostrel {

void ViewMeshTester::Describe(engine::TypeBuilder<ViewMeshTester>& type) {
  type.Field("meshResolution", &ViewMeshTester::meshResolution)
      .Field("meshRadius", &ViewMeshTester::meshRadius)
      .Field("meshWidth", &ViewMeshTester::meshWidth)
      .Field("obstacleMask", &ViewMeshTester::obstacleMask);
}

void ViewMeshTester::OnStart() {
  _meshFilter = GetComponent<engine::MeshRenderer>();
  OnUpdate();
}

void ViewMeshTester::OnUpdate() {
  // GenerateViewMesh creates a new mesh each time, so without this the old ones would pile up.
  engine::Destroy(_mesh);
  _mesh = ViewMeshGenerator::GenerateViewMesh(GetTransform(), meshResolution, meshRadius, meshWidth, obstacleMask);
  _meshFilter->SetSharedMesh(_mesh);
}

void ViewMeshTester::OnDestroy() { engine::Destroy(_mesh); }

}  // namespace Ostrel
