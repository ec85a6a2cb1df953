/*
 * Sets the replacement shader whenever the component is enabled, and needs a Camera on the same
 * object.
 */
#include "game/level/utilities/solidify.h"

#include "engine/render/camera.h"
#include "engine/render/shader.h"

namespace Glisk {

void Solidify::Describe(engine::TypeBuilder<Solidify>& type) { type.Field("flatShader", &Solidify::flatShader); }

void Solidify::OnEnable() { GetComponent<engine::Camera>()->replacementShader = flatShader; }

}  // namespace Glisk
