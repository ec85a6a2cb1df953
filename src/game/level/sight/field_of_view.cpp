/*
 * Works out what the agent sees, in two independent ways. Every frame a fan of rays is traced into
 * an outline, which goes into the view mesh if it has changed and may then ask `FogProjector` for
 * a new picture. On a slower timer, a search collects the visible targets and raises them to
 * listeners such as `FogCoverable`.
 */
#include "game/level/sight/field_of_view.h"

#include <cmath>
#include <utility>
#include <vector>

#include "engine/base/global.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/ray_fan.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/level/sight/fog_projector.h"

namespace {

constexpr float kSearchInterval = 0.2f;
constexpr float kSettlingTime = 0.5f;  // At start-up the fog is refreshed every frame, moved or not.

struct Listeners {
  FieldOfView::TargetsVisibilityChange visibility;
};

}  // namespace

void FieldOfView::Describe(engine::TypeBuilder<FieldOfView>& type) {
  type.Field("viewRadius", &FieldOfView::viewRadius)
      .Field("viewAngle", &FieldOfView::viewAngle)
      .Field("viewDepth", &FieldOfView::viewDepth)
      .Field("targetMask", &FieldOfView::targetMask)
      .Field("obstacleMask", &FieldOfView::obstacleMask)
      .Field("meshResolution", &FieldOfView::meshResolution)
      .Field("edgeResolveIterations", &FieldOfView::edgeResolveIterations)
      .Field("edgeDstThreshold", &FieldOfView::edgeDstThreshold)
      .Field("viewMeshFilter", &FieldOfView::viewMeshFilter)
      .Field("fogProjector", &FieldOfView::fogProjector)
      .Field("updateDistance", &FieldOfView::updateDistance);
}

// One event serves every field of view, so a listener cannot tell from it which view raised the
// list.
FieldOfView::TargetsVisibilityChange& FieldOfView::OnTargetsVisibilityChange() {
  return engine::Global<Listeners>().visibility;
}

void FieldOfView::OnEnable() {
  viewMesh = viewMeshFilter->OwnMesh();
  viewMesh->SetName("View Mesh");
  // An empty record equals no traced outline, so the next frame fills the mesh again.
  _shown = {};
  if (!fogProjector) fogProjector = engine::FindObjectOfType<FogProjector>();
  // Without this, enabling the object again could leave two searches running side by side.
  StopAllRoutines();
  StartRoutine(FindTargetsWithDelay(kSearchInterval));
}

void FieldOfView::OnLateUpdate() {
  const bool changed = DrawFieldOfView();
  const engine::Vec3 position = GetTransform().Position();
  const bool settled = engine::Time::Now() >= kSettlingTime;
  // `lastUpdatePos` moves only with a refresh, so short steps add up: with `updateDistance` 1 and
  // steps of 0.4, the third (1.2) refreshes the fog.
  if (settled && (!changed || glm::distance(position, lastUpdatePos) <= updateDistance)) return;
  lastUpdatePos = position;
  if (fogProjector) fogProjector->UpdateFog();
}

// Heading 0 gives +Z and 90 gives +X; the result has length 1 and no height.
engine::Vec3 FieldOfView::DirFromAngle(float angleInDegrees, bool isGlobal) const {
  const float angle =
      glm::radians(isGlobal ? angleInDegrees : angleInDegrees + engine::EulerAngles(GetTransform().Rotation()).y);
  return {std::sin(angle), 0.0f, std::cos(angle)};
}

engine::Routine FieldOfView::FindTargetsWithDelay(float delay) {
  for (;;) {
    co_await engine::Seconds{delay};
    FindVisibleTargets();
  }
}

void FieldOfView::FindVisibleTargets() {
  const engine::Vec3 position = GetTransform().Position();
  engine::Physics::OverlapSphere(position, viewRadius, targetMask, _nearby);

  visibleTargets.clear();
  for (const auto& collider : _nearby) {
    const engine::Vec3 line = collider->GetTransform().Position() - position;
    // `viewAngle` is the whole cone: at 90, a target 45 degrees or more off the forward axis is
    // left out.
    if (engine::Angle(GetTransform().Forward(), line) >= viewAngle / 2.0f) continue;
    // The ray ends at the target's position, so an obstacle behind it does not hide it.
    if (!engine::Physics::Raycast(position, engine::Normalized(line), glm::length(line), obstacleMask))
      visibleTargets.emplace_back(&collider->GetTransform());
  }
  // Raised for an empty list too, which is how listeners learn that nothing is seen any more.
  OnTargetsVisibilityChange().Raise(visibleTargets);
}

FieldOfView::ObstacleInfo FieldOfView::FindObstacles(const engine::RayFan& fan, float globalAngle) const {
  const engine::Vec3 direction = DirFromAngle(globalAngle, true);
  if (const auto hit = fan.Cast(direction))
    return {true, hit->point - hit->normal * viewDepth, hit->distance, globalAngle};
  // With radius 10 and depth 0.5, a free ray ends 9.5 away but reports a distance of 10.
  return {false, GetTransform().Position() + direction * (viewRadius - viewDepth), viewRadius, globalAngle};
}

bool FieldOfView::DrawFieldOfView() {
  // Also keeps the step below from dividing by zero.
  if (meshResolution <= 0) return false;
  const engine::Transform& eye = GetTransform();
  const engine::RayFan fan(eye.Position(), viewRadius, obstacleMask);
  const auto cast = [&](float angle) {
    const ObstacleInfo found = FindObstacles(fan, angle);
    return Ostrel::ViewOutline::Ray{found.hit, found.point, found.dst, found.angle};
  };

  _outline.vertices.assign(1, eye.Position());
  // At heading 90 with a 60 degree view and 30 steps, the rays start at 60 and go 2 degrees apart;
  // the extra one closes the fan at 120.
  Ostrel::ViewOutline::Trace(engine::EulerAngles(eye.Rotation()).y - viewAngle / 2.0f,
                             viewAngle / static_cast<float>(meshResolution), meshResolution + 1,
                             {edgeResolveIterations, edgeDstThreshold}, cast, _outline.vertices);
  Ostrel::ViewOutline::MakeFan(eye, _outline.vertices, _outline.triangles);
  if (_outline.vertices == _shown.vertices && _outline.triangles == _shown.triangles) return false;
  _outline.CopyTo(*viewMesh);
  viewMesh->RecalculateNormals();
  std::swap(_outline, _shown);
  return true;
}
