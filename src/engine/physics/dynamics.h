#pragma once

#include <memory>
#include <vector>

#include "engine/physics/collider_set.h"
#include "engine/physics/solver.h"

namespace engine::physics {

/// Moves the bodies that are not kinematic. The solver runs only while one that has colliders is awake, and hears only
/// of the obstacles that such a body comes near. A body without colliders, such as a bullet, just flies.
class Dynamics {
 public:
  explicit Dynamics(ColliderSet& colliders) : _colliders(colliders) {}
  ~Dynamics();

  void Add(Rigidbody& rigidbody);
  void Remove(const Rigidbody& rigidbody);
  void OnColliderAdded(const Proxy& proxy);
  void OnColliderRemoved(const Proxy& proxy);

  void Step(float seconds);

 private:
  struct Body {
    Rigidbody* rigidbody;  ///< Removes itself when it is disabled.
    int depth;             ///< In the scene's tree.
    bool built = false;
    bool linked = false;
    std::vector<const Proxy*> parts;
    Solver::Pose pose;  ///< As the last step left it; any other was set from outside.
    Solver::SolidPtr solid;
    Solver::LinkPtr link;
    const Solver::Solid* holder = nullptr;
  };

  /// The solver's copy of a collider that it does not move.
  struct Obstacle {
    const Proxy* proxy;
    std::uint32_t revision;
    Volume volume;
    Solver::SolidPtr solid;
  };

  Body* Find(const Rigidbody* rigidbody);
  void Build(Body& body);
  void Dismantle(Body& body);
  void Link(Body& body);
  void TakeOutsideChanges(Body& body);
  void Fly(Rigidbody& rigidbody, float seconds);
  void Solve(float seconds);
  /// Places the obstacles that moved or changed anew, and wakes the bodies that they leave or come to.
  void FollowObstacles();
  void WakeBodiesIn(Extents extents);
  void AddObstaclesIn(Extents extents);
  void DropObstacle(const Proxy& proxy);

  ColliderSet& _colliders;
  std::unique_ptr<Solver> _solver;  ///< Made for the first body that needs it.
  std::vector<Obstacle> _obstacles;
  std::vector<Body> _bodies;     ///< Parents before children, since placing a parent moves its children.
  std::vector<Volume> _volumes;  ///< The parts of the body being built, kept for the next so as not to allocate.
};

}  // namespace engine::physics
