/*
 * Builds a flat sight cone as a fan of triangles, by casting rays from an origin and stopping them
 * at obstacles. GetViewMeshData passes a Caster to ViewOutline::Trace, which appends world-space
 * points behind the centre; MakeFan then moves them to local space and indexes them, and the UVs
 * come last because they measure local lengths. GenerateViewMesh puts the result into a new mesh.
 * The single-ray and corner helpers go through the same Caster, so their results agree with the
 * cone's.
 */
#include "game/level/sight/view_mesh_generator.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/physics.h"
#include "engine/physics/ray_fan.h"
#include "engine/render/mesh.h"
#include "engine/scene/transform.h"
#include "game/level/combat/guy_shooter.h"

namespace Ostrel::ViewMeshGenerator {

namespace {

constexpr float kEdgeThreshold = 0.23f;
constexpr float kIterationsPerResolution = 17.0f;
constexpr int kMostIterations = 16;
constexpr engine::Vec3 kLift = engine::kUp * GuyShooter::kSightHeight;

// Turns about the vertical axis and leaves y alone: (0, 0, 1) turned by 90 degrees becomes (1, 0,
// 0).
engine::Vec3 TurnRight(engine::Vec3 direction, float degrees) {
  const float sine = std::sin(glm::radians(degrees));
  const float cosine = std::cos(glm::radians(degrees));
  return {direction.x * cosine + direction.z * sine, direction.y, direction.z * cosine - direction.x * sine};
}

/// Casts the rays of one cone against the obstacles near it, which it gathers once.
class Caster {
 public:
  Caster(const engine::Transform& origin, float radius, engine::LayerMask mask)
      : _position(origin.Position()),
        _forward(origin.Forward()),
        _radius(radius),
        _fan(_position + kLift, radius, mask) {}

  ViewCastInfo operator()(float angle) const {
    const engine::Vec3 direction = TurnRight(_forward, angle);
    // The ray runs at sight height, so the hit is lowered by the same lift; hits and misses then
    // both lie on the plane of the origin.
    if (const auto hit = _fan.Cast(direction)) return {true, hit->point - kLift, hit->distance, angle};
    return {false, _position + direction * _radius, _radius, angle};
  }

 private:
  // Members are initialised in this order, so _position must stay above _fan, which starts from
  // it.
  engine::Vec3 _position;
  engine::Vec3 _forward;
  float _radius;
  engine::RayFan _fan;
};

}  // namespace

void ViewMeshData::CopyTo(engine::Mesh& mesh) const {
  mesh.SetVertices(vertices);
  mesh.SetTriangles(triangles);
  // An empty cone has no UVs, and SetUv is not called for it.
  if (!uv.empty()) mesh.SetUv(uv);
}

ViewMeshData GetViewMeshData(const engine::Transform& origin, float resolution, float radius, float width,
                             engine::LayerMask layerMask) {
  ViewMeshData data;
  GetViewMeshData(origin, resolution, radius, width, layerMask, data);
  return data;
}

void GetViewMeshData(const engine::Transform& origin, float resolution, float radius, float width,
                     engine::LayerMask layerMask, ViewMeshData& data) {
  data.vertices.clear();
  data.uv.clear();
  data.triangles.clear();
  // Rounding up keeps the rays at least as dense as asked: 0.5 rays a degree over 45 degrees is
  // 22.5, so 23 steps of about 1.96 degrees.
  const int steps = static_cast<int>(std::ceil(resolution * width));
  // Leaves the three lists empty, and keeps the division by `steps` below from meeting a zero.
  if (width <= 0.0f || steps <= 0) return;

  // A circle's last ray would repeat its first, so a closing triangle stands in for it.
  const bool circle = width >= 360.0f;
  // A resolution of 0.5 gives 8.5, rounded up to 9 halvings per corner; the cap of 16 holds the
  // cost down for dense fans.
  const int iterations = std::min(static_cast<int>(std::ceil(resolution * kIterationsPerResolution)), kMostIterations);
  data.vertices.push_back(origin.Position());
  // An open cone needs one ray more than it has steps, to cover both edges: 90 degrees run from
  // -45 to 45.
  ViewOutline::Trace(-width / 2.0f, width / static_cast<float>(steps), circle ? steps : steps + 1,
                     {iterations, kEdgeThreshold}, Caster(origin, radius, layerMask), data.vertices);
  ViewOutline::MakeFan(origin, data.vertices, data.triangles);

  const int points = static_cast<int>(data.vertices.size()) - 1;
  // Joins the last point to the first, in the same winding as the triangles from MakeFan.
  if (circle) data.triangles.insert(data.triangles.end(), {0, points, 1});
  data.uv.emplace_back(0.0f, 0.0f);
  // x alternates 0, 1, 0 along the rim. With an unscaled origin, a wall 3 away in a radius of 6
  // gives a y of 0.5.
  for (std::size_t i = 1; i < data.vertices.size(); ++i)
    data.uv.emplace_back(static_cast<float>((i - 1) % 2), glm::length(data.vertices[i]) / radius);
}

// Each call creates a mesh that the caller has to destroy. Normals are computed from the copied
// triangles, so they come after CopyTo.
engine::Ref<engine::Mesh> GenerateViewMesh(const engine::Transform& origin, float resolution, float radius, float width,
                                           engine::LayerMask layerMask) {
  const engine::Ref<engine::Mesh> mesh = engine::Mesh::Create();
  GetViewMeshData(origin, resolution, radius, width, layerMask).CopyTo(*mesh);
  mesh->RecalculateNormals();
  return mesh;
}

// Gathers the obstacles again for this one ray, so a loop over many angles is cheaper with one
// Caster.
ViewCastInfo GetViewCastInfo(const engine::Transform& origin, float angle, float maxDistance,
                             engine::LayerMask layerMask) {
  return Caster(origin, maxDistance, layerMask)(angle);
}

EdgeInfo FindEdge(const engine::Transform& origin, const ViewCastInfo& minViewCast, const ViewCastInfo& maxViewCast,
                  float maxDistance, engine::LayerMask layerMask, int edgeResolveIterations) {
  return ViewOutline::FindEdge(minViewCast, maxViewCast, {edgeResolveIterations, kEdgeThreshold},
                               Caster(origin, maxDistance, layerMask));
}

engine::Vec3 DirFromAngle(const engine::Transform& origin, float angle) { return TurnRight(origin.Forward(), angle); }

// Unlike the cone's rays, this one starts at `origin` itself, without the lift. The direction may
// have any length but zero, as it is normalised first.
engine::Vec3 GetVerticePosition(engine::Vec3 origin, engine::Vec3 direction, float maxDistance,
                                engine::LayerMask layerMask) {
  const engine::Vec3 unit = engine::Normalized(direction);
  const auto hit = engine::Physics::Raycast(origin, unit, maxDistance, layerMask);
  return hit ? hit->point : origin + unit * maxDistance;
}

// Both products are negative only when C projects strictly inside. On a line with A at 0 and B at
// 10, C at 4 gives -60 and -40, so true; C at 12 gives 20, so false. C on an end gives a zero and
// counts as outside.
bool IsBetweenAB(engine::Vec3 A, engine::Vec3 B, engine::Vec3 C) {
  return glm::dot(B - A, C - B) < 0.0f && glm::dot(A - B, C - A) < 0.0f;
}

}  // namespace Ostrel::ViewMeshGenerator
