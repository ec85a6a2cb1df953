#pragma once

#include "engine/math/math.h"
#include "engine/scene/behaviour.h"

/// A repeating movement of a guard or a hazard, which its owner halts when it dies or makes a catch.
class Patrol : public engine::Behaviour {
 public:
  /// A place and a heading, in world space.
  struct Pose {
    engine::Vec3 position;
    engine::Quat rotation;
  };

  static void Describe(engine::TypeBuilder<Patrol>& type);

  void Stop() { _stopped = true; }
  /// Carries on from where it stopped.
  void Play() { _stopped = false; }

  /// Where the object will be after `seconds` of game time.
  Pose PoseAfter(float seconds) const { return Foresee(_stopped ? 0.0f : seconds); }

 private:
  void OnPhysicsStep() final;

  virtual Pose Foresee(float seconds) const = 0;
  virtual void Advance(float seconds) = 0;

  bool _stopped = false;
};
