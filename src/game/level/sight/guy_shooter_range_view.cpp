/*
 * Draws the reach of the guy's weapon as a mesh, with an optional outline. Each late update takes
 * range, angle and obstacles from the current weapon and shooter, rebuilds `_viewMesh` and copies
 * it to the renderer, so a change of weapon shows without any notice.
 */
#include "game/level/sight/guy_shooter_range_view.h"

#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/level/characters/guy.h"
#include "game/level/combat/guy_shooter.h"
#include "game/level/combat/weapon_data.h"

namespace Ostrel {

namespace {

// One ray for every 5 degrees: a 90 degree cone spans 18 such steps.
constexpr float kRaysPerDegree = 0.2f;

}  // namespace

void GuyShooterRangeView::Describe(engine::TypeBuilder<GuyShooterRangeView>& type) {
  type.Field("_viewMeshFilter", &GuyShooterRangeView::_viewMeshFilter)
      .Field("_outline", &GuyShooterRangeView::_outline);
}

void GuyShooterRangeView::OnWake() {
  _guy = GetComponent<Guy>();
  _guyShooter = GetComponent<GuyShooter>();
}

void GuyShooterRangeView::OnStart() {
  _guy->OnDead.Add(this, &GuyShooterRangeView::OnDead);
  _guy->OnAlive.Add(this, &GuyShooterRangeView::OnAlive);
}

void GuyShooterRangeView::Show(bool shown) {
  if (_viewMeshFilter) _viewMeshFilter->Owner().SetActive(shown);
}

void GuyShooterRangeView::OnLateUpdate() {
  // Nothing is computed while the mesh is hidden, and the weapon is checked here because the next
  // line dereferences it.
  if (_guy->IsDead() || !_guyShooter->Weapon || !_viewMeshFilter || !_viewMeshFilter->IsActiveAndEnabled()) return;
  const WeaponData& weapon = *_guyShooter->Weapon;
  ViewMeshGenerator::GetViewMeshData(GetTransform(), kRaysPerDegree, weapon.Range, weapon.Angle,
                                     _guyShooter->AimingObstacles(), _viewMesh);
  _viewMesh.CopyTo(*_viewMeshFilter->OwnMesh());

  // The outline of a cone passes through its tip, but that of a circle not through its centre.
  if (_outline) _outline->SetPoints(std::span(_viewMesh.vertices).subspan(weapon.Angle >= 360.0f ? 1 : 0));
}

}  // namespace Ostrel
