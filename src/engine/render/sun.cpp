/*
 * Takes the scene's light from the last sun in the enabled list.
 */
#include "engine/render/sun.h"

namespace engine {

void Sun::Describe(TypeBuilder<Sun>& type) {
  type.Field("color", &Sun::_color).Field("ambient", &Sun::_ambient).Field("groundAmbient", &Sun::_groundAmbient);
  type.Field("shadowDistance", &Sun::_shadowDistance);
}

Lighting Sun::CurrentLighting() {
  // Must come first, as `back` needs at least one element.
  if (AllEnabled().empty()) return {};
  const Sun& sun = *AllEnabled().back();
  return {sun._color, sun._ambient, sun._groundAmbient, sun.GetTransform().Forward(), sun._shadowDistance};
}

}  // namespace engine
