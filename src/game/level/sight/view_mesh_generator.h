#pragma once

#include <vector>

#include "engine/base/ref.h"
#include "engine/math/math.h"
#include "engine/scene/layers.h"
#include "game/level/sight/view_outline.h"

namespace engine {
class Mesh;
class Transform;
}  // namespace engine

namespace Ostrel::ViewMeshGenerator {

using ViewCastInfo = ViewOutline::Ray;  ///< Its angle is relative to the origin's forward direction.
using EdgeInfo = ViewOutline::Edge;

/// A flat fan in its origin's local space.
struct ViewMeshData {
  void CopyTo(engine::Mesh& mesh) const;

  std::vector<engine::Vec3> vertices;
  std::vector<engine::Vec2> uv;  ///< y is the distance from the centre as a share of the radius.
  std::vector<int> triangles;
};

/// The cone that stops at obstacles. `resolution` is in rays a degree and `width` in degrees; no width, no cone.
ViewMeshData GetViewMeshData(const engine::Transform& origin, float resolution, float radius, float width,
                             engine::LayerMask layerMask);
/// The same into `data`, whose memory is reused.
void GetViewMeshData(const engine::Transform& origin, float resolution, float radius, float width,
                     engine::LayerMask layerMask, ViewMeshData& data);
engine::Ref<engine::Mesh> GenerateViewMesh(const engine::Transform& origin, float resolution, float radius, float width,
                                           engine::LayerMask layerMask);

/// One ray, cast at sight height and reported at the origin's.
ViewCastInfo GetViewCastInfo(const engine::Transform& origin, float angle, float maxDistance,
                             engine::LayerMask layerMask);
EdgeInfo FindEdge(const engine::Transform& origin, const ViewCastInfo& minViewCast, const ViewCastInfo& maxViewCast,
                  float maxDistance, engine::LayerMask layerMask, int edgeResolveIterations);

/// The origin's forward direction turned right by `angle` degrees.
engine::Vec3 DirFromAngle(const engine::Transform& origin, float angle);
/// Where a ray ends, whether or not it hits.
engine::Vec3 GetVerticePosition(engine::Vec3 origin, engine::Vec3 direction, float maxDistance,
                                engine::LayerMask layerMask);
/// Whether C lies between A and B, measured along their line.
bool IsBetweenAB(engine::Vec3 A, engine::Vec3 B, engine::Vec3 C);

}  // namespace Ostrel::ViewMeshGenerator
