#include "engine/render/projector.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/frame/view.h"

namespace engine {

void Projector::Describe(TypeBuilder<Projector>& type) {
  type.Field("material", &Projector::material).Field("size", &Projector::size);
}

Mat4 Projector::WorldToUv() const {
  const Mat4 toUv = glm::scale(glm::translate(Mat4(1), Vec3(0.5f)), Vec3(0.5f / size));
  return toUv * glm::inverse(PoseOf(GetTransform().Position(), GetTransform().Rotation()));
}

}  // namespace engine
