/*
 * Finds the mark, if there is one, that should keep a standing agent walking. Under goes through
 * the enabled marks, drops those already reached or too far off by a test of position, and only
 * then compares outlines on the screen. The trigger sets the reached flag and nothing here clears
 * it, so a mark counts only until the agent first enters.
 */
#include "game/level/paths/arrival_mark.h"

#include <optional>

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/screen_outline.h"
#include "game/level/agent/agent_tag.h"
#include "game/level/agent/drawn_over.h"

namespace Ostrel {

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
    // The figure's outline is put off until a mark passes the earlier tests; that one outline then
    // serves the remaining marks.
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
    // The rectangle is centred on the mark's origin, so it reaches half its size each way: a
    // _hiddenFloor of 2 by 4 takes local x from -1 to 1 and local z from -2 to 2, edges included.
    // Height is ignored.
    return glm::all(glm::lessThanEqual(glm::abs(engine::Vec2(local.x, local.z)), _hiddenFloor * 0.5f));
  }
  return IsNearWhatIsDrawn(point, _drawing);
}

}  // namespace Ostrel
