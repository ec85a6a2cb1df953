#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/layers.h"

namespace engine {
class Mesh;
class MeshRenderer;
}  // namespace engine

namespace Ostrel {

/// A scene tool that shows a sight cone of any size.
class ViewMeshTester final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<ViewMeshTester>& type);

  float meshResolution = 0.0f;  ///< Rays a degree.
  float meshRadius = 0.0f;
  float meshWidth = 0.0f;  ///< Degrees.
  engine::LayerMask obstacleMask;

 private:
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

  engine::Ref<engine::MeshRenderer> _meshFilter;
  engine::Ref<engine::Mesh> _mesh;  ///< The one made last.
};

}  // namespace Ostrel
