#pragma once

#include "engine/math/math.h"
#include "engine/render/camera.h"
#include "engine/scene/transform.h"
#include "game/level/characters/guy.h"

/// Degrees, seen from above, between the camera's line of sight and a body's length from its hips to its head: 0 for
/// one whose head lies straight away from the camera. From above and behind, one on his back so has the outline of a
/// guard standing.
inline float FromLineOfSight(const Ostrel::Guy& guy) {
  const engine::Transform& hips = *guy.GetTransform().Find("Body/Model/Hips");
  const engine::Vec3 length = hips.Find("Chest/Head")->Position() - hips.Position();
  const engine::Vec3 sight = engine::Camera::Main()->GetTransform().Forward();
  return engine::Angle(engine::Vec3(sight.x, 0, sight.z), engine::Vec3(length.x, 0, length.z));
}
