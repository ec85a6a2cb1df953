#pragma once

#include "engine/math/math.h"
#include "engine/scene/behaviour.h"
#include "game/level/sight/view_mesh_generator.h"

namespace engine {
class LineRenderer;
class MeshRenderer;
}  // namespace engine

namespace Ostrel {

class Guy;
class GuyShooter;

/// Draws the reach of a living character's weapon on the floor.
class GuyShooterRangeView final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<GuyShooterRangeView>& type);

 private:
  void OnWake() override;
  void OnStart() override;
  void OnLateUpdate() override;
  void OnDead(engine::Vec3) { Show(false); }
  void OnAlive() { Show(true); }
  void Show(bool shown);

  engine::Ref<engine::MeshRenderer> _viewMeshFilter;  ///< May be empty.
  engine::Ref<engine::LineRenderer> _outline;         ///< A loop in local space round the same shape; may be empty.
  engine::Ref<Guy> _guy;
  engine::Ref<GuyShooter> _guyShooter;
  ViewMeshGenerator::ViewMeshData _viewMesh;
};

}  // namespace Ostrel
