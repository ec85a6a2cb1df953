#pragma once

#include "engine/scene/behaviour.h"

namespace engine {

class Rigidbody;

namespace physics {
struct Proxy;
struct Volume;
}  // namespace physics

/// A shape that queries find, that dynamic bodies bump into, or, as a trigger, that reports what enters it.
///
/// A trigger meets a solid collider, never another trigger, when at least one of the two belongs to a `Rigidbody`. The
/// enabled behaviours on both colliders' objects, and on their bodies' objects, then get `OnTriggerEnter` and later
/// `OnTriggerExit`. There is no exit when one of the two is disabled or destroyed, and from the call of `Destroy` on
/// the object or one above it, that collider meets nothing more, though it stands until the frame ends.
class Collider : public Behaviour {
 public:
  static void Describe(TypeBuilder<Collider>& type);

  bool IsTrigger() const { return _isTrigger; }

  /// Two colliders bump into or trigger each other only when each one's layer is in the other's mask.
  LayerMask Touches() const { return _touches; }

  /// The nearest body on this object or above it; empty when there is none.
  Ref<Rigidbody> Body() const { return _body; }

  void OnFieldsChanged() override;

 protected:
  /// The solid around the transform's origin, along its axes, at the given world scale.
  virtual physics::Volume ShapeAt(Vec3 scale) const = 0;

 private:
  friend class Rigidbody;
  friend struct physics::Proxy;

  void OnEnable() override;
  void OnDisable() override;

  /// Enters or leaves the world, as its own state and its body's now ask.
  void Rejoin();

  bool _isTrigger = false;
  Vec3 _center{0};  ///< Local space.
  LayerMask _touches = LayerMask::All();

  bool _inScene = false;
  Ref<Rigidbody> _body;
  physics::Proxy* _proxy = nullptr;  ///< Owned by the world, for as long as the collider is in it.
};

class BoxCollider final : public Collider {
 public:
  static void Describe(TypeBuilder<BoxCollider>& type);

  /// In its own space.
  Vec3 Size() const { return _size; }

 private:
  physics::Volume ShapeAt(Vec3 scale) const override;

  Vec3 _size{1};
};

class SphereCollider final : public Collider {
 public:
  static void Describe(TypeBuilder<SphereCollider>& type);

  /// In its own space.
  float Radius() const { return _radius; }

 private:
  physics::Volume ShapeAt(Vec3 scale) const override;

  float _radius = 0.5f;
};

class CapsuleCollider final : public Collider {
 public:
  enum class Axis { X, Y, Z };

  static void Describe(TypeBuilder<CapsuleCollider>& type);

  /// In its own space.
  float Radius() const { return _radius; }

 private:
  physics::Volume ShapeAt(Vec3 scale) const override;

  float _radius = 0.5f;
  float _height = 2;  ///< From tip to tip.
  Axis _axis = Axis::Y;
};

void Describe(TypeBuilder<CapsuleCollider::Axis>& type);

}  // namespace engine
