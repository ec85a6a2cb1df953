/*
 * Sets the object's scale on each update from its distance to _refTransform, which must be linked.
 */
#include "game/level/utilities/size_from_distance.h"

#include "game/level/utilities/math_utils.h"

namespace Glisk {

void SizeFromDistance::Describe(engine::TypeBuilder<SizeFromDistance>& type) {
  type.Field("_refTransform", &SizeFromDistance::_refTransform)
      .Field("_minDst", &SizeFromDistance::_minDst)
      .Field("_maxDst", &SizeFromDistance::_maxDst)
      .Field("_minMultiplier", &SizeFromDistance::_minMultiplier)
      .Field("_maxMultiplier", &SizeFromDistance::_maxMultiplier);
}

void SizeFromDistance::OnUpdate() {
  const float distance = glm::distance(GetTransform().Position(), _refTransform->Position());
  // With the default fields, a distance of 3.5 is halfway and gives 1.5, and 5.9 gives 2.5.
  // _minDst and _maxDst must differ, as their difference is the divisor.
  const float multiplier = MathUtils::Transpose(distance, _minDst, _maxDst, _minMultiplier, _maxMultiplier);
  // Starts from the scale stored in OnStart; multiplying the current one would compound every
  // frame.
  GetTransform().SetLocalScale(_baseScale * multiplier);
}

}  // namespace Glisk
