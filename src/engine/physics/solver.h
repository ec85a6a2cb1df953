#pragma once

#include <memory>
#include <span>

#include "engine/physics/geometry.h"

namespace engine {
class Collider;
}

namespace engine::physics {

/// Contacts and joints between rigid solids: the only class that knows Bullet. It knows nothing of the scene.
class Solver {
 public:
  struct Solid;
  struct Link;

  /// Takes what it deletes out of the solver, which must outlive it. A link must go before its solids.
  struct Remover {
    void operator()(Solid* solid) const;
    void operator()(Link* link) const;
  };
  using SolidPtr = std::unique_ptr<Solid, Remover>;
  using LinkPtr = std::unique_ptr<Link, Remover>;

  /// Of a solid's origin, in world space.
  struct Pose {
    Vec3 position{0};
    Quat rotation = kNoRotation;
  };

  struct Motion {
    Vec3 velocity{0};
    Vec3 angularVelocity{0};
  };

  struct SolidSetup {
    std::span<const Volume> volumes;  ///< World space.
    Pose pose;
    float mass = 0;                      ///< 0 for an obstacle, which only `Place` moves.
    const Collider* collider = nullptr;  ///< Its masks say what the solid touches.
    const void* family = nullptr;        ///< Solids of one family pass through each other.
  };

  Solver();
  ~Solver();

  SolidPtr AddSolid(const SolidSetup& setup);

  struct LinkSetup {
    Quat relaxed = kNoRotation;  ///< The limb's world rotation in its relaxed pose.
    float swing = 50;            ///< Degrees.
    float twist = 20;
    float tone = 0;  ///< Torque toward the relaxed pose for each radian and each unit of mass.
  };

  /// A ball joint at the origin of `limb`, limited around the relaxed pose, and as far as the present pose beyond that.
  /// A null `holder` is the world.
  LinkPtr AddLink(Solid& limb, Solid* holder, const LinkSetup& setup);

  void Place(Solid& solid, Pose pose);

  /// Also wakes the solid.
  static void Drive(Solid& solid, Motion motion, Vec3 gravity, float drag, float angularDrag);

  static Pose PoseOf(const Solid& solid);
  static Motion MotionOf(const Solid& solid);
  static Extents ExtentsOf(const Solid& solid);

  /// False once the solid has lain still for a while.
  static bool IsAwake(const Solid& solid);
  static void Wake(Solid& solid);

  void Step(float seconds);

 private:
  struct World;

  std::unique_ptr<World> _world;
};

}  // namespace engine::physics
