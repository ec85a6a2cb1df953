/*
 * Writes `aspect` to the camera on enabling; a later edit waits for the next.
 */
#include "game/level/presentation/force_aspect.h"

#include "engine/render/camera.h"

void ForceAspect::Describe(engine::TypeBuilder<ForceAspect>& type) { type.Field("aspect", &ForceAspect::aspect); }

void ForceAspect::OnEnable() { GetComponent<engine::Camera>()->SetAspect(aspect); }
