#pragma once

#include <array>
#include <utility>
#include <vector>

#include "engine/scene/transform.h"

namespace engine {

/// Where a joint should be, in world space. At a weight of 0 it is left as the clips pose it.
struct IKGoal {
  Vec3 position{0};
  Quat rotation = kNoRotation;
  float positionWeight = 0;
  float rotationWeight = 0;
};

/// Bends a character's animated pose towards goals. A hand's parent is its elbow, and that one's parent its shoulder.
class InverseKinematics {
 public:
  static void Describe(TypeBuilder<InverseKinematics>& type);

  IKGoal leftHand;
  IKGoal rightHand;

  /// The head turns its Z towards this point, by a quarter turn at most.
  Vec3 lookAtPosition{0};
  float lookAtWeight = 0;

  /// `body` is the character: a straight arm bends its elbow towards the body's back.
  void Apply(const Transform& body);

  /// Gives the joints that `Apply` turned their animated rotations back.
  void Undo();

 private:
  void Reach(Transform& hand, const IKGoal& goal, Vec3 elbowSide);
  void Turn(Transform& joint, Quat rotation, float weight);

  Ref<Transform> _head;
  Ref<Transform> _leftHand;
  Ref<Transform> _rightHand;
  std::vector<std::pair<Ref<Transform>, Quat>> _animated;
};

}  // namespace engine
