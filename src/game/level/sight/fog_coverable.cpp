/*
 * Subscribes once at start to the searches of `FieldOfView`; each raised list then switches the
 * renderer on or off.
 */
#include "game/level/sight/fog_coverable.h"

#include <algorithm>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/level/sight/field_of_view.h"

void FogCoverable::OnStart() {
  renderer = GetComponent<engine::Renderer>();
  FieldOfView::OnTargetsVisibilityChange().Add(this, &FogCoverable::OnTargetsVisibilityChange);
}

// The list holds the colliders' transforms, so this object's own is looked up; an empty list hides
// it.
void FogCoverable::OnTargetsVisibilityChange(const std::vector<engine::Ref<engine::Transform>>& newTargets) {
  renderer->SetEnabled(std::ranges::find(newTargets, engine::Ref<engine::Transform>(&GetTransform())) !=
                       newTargets.end());
}
