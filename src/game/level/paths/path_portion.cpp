/*
 * Resolves a distance from one portion's start to a curve of the chain and a distance within it,
 * following the links one portion at a time.
 */
#include "game/level/paths/path_portion.h"

#include "engine/animation/bezier_path.h"
#include "engine/scene/scene_object.h"

namespace Rovakin {

void PathPortion::Describe(engine::TypeBuilder<PathPortion>& type) {
  type.Field("NextPathPortion", &PathPortion::NextPathPortion)
      .Field("PreviousPathPortion", &PathPortion::PreviousPathPortion);
}

void PathPortion::OnWake() { _pathCurve = GetComponent<engine::BezierPath>(); }

// A joint belongs to the later curve. With two curves of length 4, asked from the first, 6 gives
// the second at 2 and 4 gives the second at 0, while 8 is past the end: no curve, and the last
// one's length.
PathPortion::Place PathPortion::Locate(float distance) const {
  const PathPortion* portion = this;
  while (distance < 0.0f) {
    if (!portion->PreviousPathPortion) return {{}, 0.0f};
    portion = &*portion->PreviousPathPortion;
    distance += portion->_pathCurve->Length();
  }
  while (distance >= portion->_pathCurve->Length()) {
    if (!portion->NextPathPortion) return {{}, portion->_pathCurve->Length()};
    distance -= portion->_pathCurve->Length();
    portion = &*portion->NextPathPortion;
  }
  return {portion->_pathCurve, distance};
}

}  // namespace Rovakin
