#pragma once

#include <vector>

#include "engine/base/event.h"
#include "engine/math/math.h"
#include "engine/physics/collider.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/layers.h"
#include "game/level/sight/view_mesh_generator.h"
#include "game/level/sight/view_outline.h"

namespace engine {
class Mesh;
class MeshRenderer;
class RayFan;
}  // namespace engine

class FogProjector;

/// What the agent can see, as a mesh for the fog and as a list of objects for `FogCoverable`.
class FieldOfView final : public engine::Behaviour {
 public:
  /// Where one ray of the view ends.
  struct ObstacleInfo {
    bool hit = false;
    engine::Vec3 point{};  ///< Pushed `viewDepth` into a wall, or that much short of the full radius.
    float dst = 0.0f;
    float angle = 0.0f;  ///< A world heading, in degrees.
  };

  using EdgeInfo = Ostrel::ViewOutline::Edge;
  using TargetsVisibilityChange = engine::Event<const std::vector<engine::Ref<engine::Transform>>&>;

  static void Describe(engine::TypeBuilder<FieldOfView>& type);

  /// Raised after every search of any field of view, with the targets that it sees.
  static TargetsVisibilityChange& OnTargetsVisibilityChange();

  /// The level direction of a world heading, or of one relative to the object's.
  engine::Vec3 DirFromAngle(float angleInDegrees, bool isGlobal) const;

  float viewRadius = 0.0f;
  float viewAngle = 0.0f;
  float viewDepth = 0.0f;  ///< How far the view reaches into a wall, so that its face is lit.
  engine::LayerMask targetMask;
  engine::LayerMask obstacleMask;
  std::vector<engine::Ref<engine::Transform>> visibleTargets;
  int meshResolution = 0;  ///< Steps of the fan.
  int edgeResolveIterations = 0;
  float edgeDstThreshold = 0.0f;
  engine::Ref<engine::MeshRenderer> viewMeshFilter;
  engine::Ref<FogProjector> fogProjector;  ///< The scene's when left empty.
  /// How far it moves before the fog is refreshed. A view that is just as it was never refreshes it: the fog's
  /// picture shows this view alone, from a camera that moves with it.
  float updateDistance = 1.0f;

 private:
  void OnEnable() override;
  void OnLateUpdate() override;

  engine::Routine FindTargetsWithDelay(float delay);
  void FindVisibleTargets();
  ObstacleInfo FindObstacles(const engine::RayFan& fan, float globalAngle) const;
  /// Whether the view differs from the one that the mesh showed.
  bool DrawFieldOfView();

  engine::Ref<engine::Mesh> viewMesh;
  Ostrel::ViewMeshGenerator::ViewMeshData _outline;
  Ostrel::ViewMeshGenerator::ViewMeshData _shown;  ///< The outline in the mesh. The two swap, so that none allocates.
  std::vector<engine::Ref<engine::Collider>> _nearby;  ///< Kept from search to search, so that none allocates.
  engine::Vec3 lastUpdatePos{};
};
