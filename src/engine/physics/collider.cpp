/*
 * Keeps a collider's place in the physics world in step with its enabled state and its nearest
 * body, and gives each kind of collider its shape. Enabling and disabling both go through Rejoin,
 * while a changed field only marks the proxy as stale. Shapes come out around the origin, and the
 * proxy adds rotation and position.
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace engine {

void Collider::Describe(TypeBuilder<Collider>& type) {
  type.Field("isTrigger", &Collider::_isTrigger)
      .Field("center", &Collider::_center)
      .Field("touches", &Collider::_touches);
}

void Collider::OnFieldsChanged() {
  if (_proxy) _proxy->OnTransformStale();
}

void Collider::OnEnable() {
  _inScene = true;
  Rejoin();
}

void Collider::OnDisable() {
  _inScene = false;
  Rejoin();
}

void Collider::Rejoin() {
  const Ref<Rigidbody> formerBody = _body;
  if (_inScene) _body = GetComponentInParent<Rigidbody>();
  const bool belongs = _inScene && (!_body || _body->DetectCollisions());
  auto& world = Global<physics::PhysicsWorld>();
  // A change of body means leaving and entering again. By now _body names the new one, so the old
  // one cannot be found through the collider during Remove.
  if (_proxy && (!belongs || _body != formerBody)) world.Remove(*std::exchange(_proxy, nullptr));
  if (belongs && !_proxy) _proxy = &world.Add(*this);
}

void BoxCollider::Describe(TypeBuilder<BoxCollider>& type) { type.Base<Collider>().Field("size", &BoxCollider::_size); }

physics::Volume BoxCollider::ShapeAt(Vec3 scale) const { return {.halfSize = glm::abs(_size) * scale / 2.0f}; }

void SphereCollider::Describe(TypeBuilder<SphereCollider>& type) {
  type.Base<Collider>().Field("radius", &SphereCollider::_radius);
}

physics::Volume SphereCollider::ShapeAt(Vec3 scale) const {
  // A sphere stays round under uneven scale: radius 0.5 at scale (1, 3, 2) becomes 1.5.
  return physics::Volume::Sphere(Vec3(0), _radius * std::max({scale.x, scale.y, scale.z}));
}

void CapsuleCollider::Describe(TypeBuilder<CapsuleCollider>& type) {
  type.Base<Collider>()
      .Field("radius", &CapsuleCollider::_radius)
      .Field("height", &CapsuleCollider::_height)
      .Field("axis", &CapsuleCollider::_axis);
}

void Describe(TypeBuilder<CapsuleCollider::Axis>& type) {
  using enum CapsuleCollider::Axis;
  type.Value("x", X).Value("y", Y).Value("z", Z);
}

physics::Volume CapsuleCollider::ShapeAt(Vec3 scale) const {
  // The second axis of the volume runs along the capsule. The cyclic order keeps the axes
  // right-handed, which their conversion to a quaternion needs: for X they are z, x, y.
  const int along = static_cast<int>(_axis) % 3, next = (along + 1) % 3, previous = (along + 2) % 3;
  const glm::mat3 unit(1);
  physics::Volume volume = physics::Volume::Sphere(Vec3(0), _radius * std::max(scale[next], scale[previous]));
  volume.axes = {unit[previous], unit[along], unit[next]};
  // Half the distance between the centres of the caps: height 2 and radius 0.5 give 0.5. A height
  // below the diameter leaves a sphere.
  volume.halfSize.y = std::max(_height * scale[along] / 2 - volume.radius, 0.0f);
  return volume;
}

}  // namespace engine
