/*
 * Holds a path as points copied from its transforms, with a straight segment between neighbours,
 * and answers distance queries by walking the segments and then the paths that follow. InitData
 * rebuilds points, segments and length together and must run before the length means anything. The
 * path also recolours the sprites that the display has laid on it.
 */
#include "game/level/paths/simple_path.h"

#include <limits>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/level/utilities/enumerator_static_waiting.h"

namespace Ostrel {

void SimplePath::Describe(engine::TypeBuilder<SimplePath>& type) {
  type.Field("PathPoints", &SimplePath::PathPoints)
      .Field("NextPath", &SimplePath::NextPath)
      .Field("PreviousPath", &SimplePath::PreviousPath)
      .Operation("InitData", &SimplePath::InitData)
      .Property("Length", &SimplePath::Length);
}

void SimplePath::InitData() {
  points.clear();
  for (const engine::Ref<engine::Transform>& point : PathPoints) points.push_back(point->Position());

  segments.clear();
  _length = 0.0f;
  for (std::size_t i = 1; i < points.size(); ++i) _length += segments.emplace_back(points[i - 1], points[i]).Length;
  _isInit = true;
}

engine::Vec3 SimplePath::GetPointAtDistance(float distance, bool lockAtTheEnd) const {
  // Until InitData has run, every distance answers with the first transform's present position. An
  // empty PathPoints makes at() throw.
  if (!_isInit) return PathPoints.at(0)->Position();

  float start = 0.0f;
  for (const Segment& segment : segments) {
    // With segments of 3 and 2, a distance of 4 passes the first and lies 1 into the second. A
    // negative distance is taken by the first segment, which extends backwards along its line.
    if (distance <= start + segment.Length) return segment.GetPointAtDistance(distance - start);
    start += segment.Length;
  }
  if (NextPath) return NextPath->GetPointAtDistance(distance - _length, true);
  return lockAtTheEnd ? GetLastPoint() : engine::Vec3(std::numeric_limits<float>::lowest());
}

engine::Vec3 SimplePath::GetPoint(int index) const { return points.at(static_cast<std::size_t>(index)); }

engine::Vec3 SimplePath::GetLastPoint() const { return GetPoint(static_cast<int>(points.size()) - 1); }

void SimplePath::SetNextPath(engine::Ref<SimplePath> next) {
  NextPath = next;
  // The path display reads this back link to tell the chosen branch from the others.
  if (next) next->PreviousPath = this;
}

void SimplePath::ChangeColor(engine::Color color) { StartRoutine(ChangeColorRoutine(color)); }

engine::Routine SimplePath::ChangeColorRoutine(engine::Color color) {
  // By index: the display may still be laying dots on this path.
  for (std::size_t i = 0; i < _displayElements.size(); ++i) {
    co_await Glisk::EnumeratorStaticWaiting::WaitFor20;
    // The display destroys its sprites without taking them off this list, so each is tested, and
    // only after the wait, during which it may have gone.
    if (const engine::Ref<engine::SceneObject> dot = _displayElements[i])
      dot->GetComponentInChildren<engine::SpriteRenderer>()->SetColor(color);
  }
}

}  // namespace Ostrel
