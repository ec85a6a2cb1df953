#include "game/level/paths/arrival_mark.h"

#include <optional>

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/screen_outline.h"
#include "game/level/agent/agent_tag.h"

namespace Ostrel {
namespace {

/// Along the floor, in units. A figure farther from a mark than this is never drawn over it, and is not projected.
constexpr float kNearby = 3.0f;

}  // namespace

void ArrivalMark::Describe(engine::TypeBuilder<ArrivalMark>& type) {
  type.Field("_drawnAs", &ArrivalMark::_drawnAs).Field("_hiddenFloor", &ArrivalMark::_hiddenFloor);
}

engine::Ref<ArrivalMark> ArrivalMark::Under(const engine::SceneObject& figure) {
  const engine::Ref<engine::Camera> camera = engine::Camera::Main();
  if (!camera) return {};
  std::optional<engine::ScreenOutline> drawnFigure;
  for (ArrivalMark* mark : AllEnabled()) {
    if (mark->_reached || !mark->IsNear(figure.GetTransform().Position())) continue;
    if (mark->HasHiddenFloor()) return mark;
    if (!mark->_drawnAs) continue;
    if (!drawnFigure) drawnFigure = engine::ScreenOutline::Of(*camera, figure);
    if (drawnFigure->Overlaps(engine::ScreenOutline::Of(*camera, *mark->_drawnAs, false))) return mark;
  }
  return {};
}

void ArrivalMark::OnWake() {
  if (_drawnAs) _drawing = _drawnAs->GetComponents<engine::Renderer>();
}

void ArrivalMark::OnTriggerEnter(engine::Collider& other) {
  if (IsAgent(other)) _reached = true;
}

bool ArrivalMark::IsNear(engine::Vec3 point) const {
  if (HasHiddenFloor()) {
    const engine::Vec3 local = GetTransform().InverseTransformPoint(point);
    return glm::all(glm::lessThanEqual(glm::abs(engine::Vec2(local.x, local.z)), _hiddenFloor * 0.5f));
  }
  for (const engine::Ref<engine::Renderer>& renderer : _drawing) {
    if (!renderer) continue;
    const engine::Extent extent = renderer->WorldExtent();
    const engine::Vec3 nearest = glm::clamp(point, extent.min, extent.max);
    if (glm::distance(engine::Vec2(nearest.x, nearest.z), engine::Vec2(point.x, point.z)) <= kNearby) return true;
  }
  return false;
}

}  // namespace Ostrel
