/*
 * Re-aims the object on every update; without a main camera, its rotation stays unchanged.
 */
#include "game/level/effects/billboard_transform.h"

#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

void BillboardTransform::OnUpdate() {
  if (const auto camera = engine::Camera::Main()) GetTransform().LookAt(camera->GetTransform().Position());
}
