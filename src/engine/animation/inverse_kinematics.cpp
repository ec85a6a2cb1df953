/*
 * Turns the head and arms of an already animated pose towards their goals. `Apply` works from the
 * joints' current rotations and records each one before changing it, and `Undo` restores them. An
 * arm is solved as a triangle of shoulder, elbow and hand, by turning joints and never by moving
 * them.
 */
#include "engine/animation/inverse_kinematics.h"

namespace engine {
namespace {

constexpr float kWidestLook = 90;
/// An elbow nearer than this to the line from shoulder to hand does not say which way it bends.
constexpr float kStraightArm = 0.01f;

// The part of `vector` at right angles to `axis`, which must have unit length.
Vec3 Across(Vec3 vector, Vec3 axis) { return vector - axis * glm::dot(vector, axis); }

}  // namespace

void InverseKinematics::Describe(TypeBuilder<InverseKinematics>& type) {
  type.Field("head", &InverseKinematics::_head)
      .Field("leftHand", &InverseKinematics::_leftHand)
      .Field("rightHand", &InverseKinematics::_rightHand);
}

void InverseKinematics::Apply(const Transform& body) {
  if (_head && lookAtWeight > 0) {
    const Quat turn = FromToRotation(_head->Forward(), lookAtPosition - _head->Position());
    // The limit comes before the weight: a point 120 degrees away at weight 0.5 is first cut to
    // 90, then turns the head 45.
    Turn(*_head, RotateTowards(kNoRotation, turn, kWidestLook) * _head->Rotation(), lookAtWeight);
  }
  for (const auto& [hand, goal] : {std::pair{_leftHand.Get(), &leftHand}, {_rightHand.Get(), &rightHand}}) {
    if (!hand) continue;
    // Reaching goes first because turning the shoulder and elbow carries the hand along; its own
    // rotation is then set in world space.
    if (goal->positionWeight > 0) Reach(*hand, *goal, -body.Forward() - body.Up());
    if (goal->rotationWeight > 0) Turn(*hand, goal->rotation, goal->rotationWeight);
  }
}

void InverseKinematics::Undo() {
  // Goes from newest to oldest, so a joint recorded twice ends with its earliest rotation. A joint
  // that no longer exists is passed over.
  for (; !_animated.empty(); _animated.pop_back()) {
    const auto& [joint, rotation] = _animated.back();
    if (joint) joint->SetLocalRotation(rotation);
  }
}

void InverseKinematics::Reach(Transform& hand, const IKGoal& goal, Vec3 elbowSide) {
  if (!hand.Parent() || !hand.Parent()->Parent()) return;
  Transform &elbow = *hand.Parent(), &shoulder = *elbow.Parent();
  const Vec3 origin = shoulder.Position(), upperArm = elbow.Position() - origin;
  // The weight moves the target, not the joints, so as it grows the hand travels in a straight
  // line to the goal.
  const Vec3 target = Lerp(hand.Position(), goal.position, goal.positionWeight), toward = Normalized(target - origin);
  // A target right at the shoulder gives no direction, and its zero distance would be a divisor
  // below.
  if (toward == Vec3(0)) return;

  const Vec3 posedAlong = Normalized(hand.Position() - origin), posedSide = Across(upperArm, posedAlong);
  // A bent arm keeps the bend of its animation, swung along with the arm; only a nearly straight
  // one uses the side passed in.
  if (glm::length(posedSide) > kStraightArm) elbowSide = FromToRotation(posedAlong, toward) * posedSide;

  // The law of cosines; out of reach, the clamp leaves the arm pointing straight at the target.
  const float upper = glm::length(upperArm), lower = glm::distance(elbow.Position(), hand.Position());
  const float distance = glm::distance(origin, target);
  // For lengths 3 and 4 and a target at 5, this is (9 - 16 + 25) / 10 = 1.8 along the line, and
  // the elbow then lies 2.4 to the side. The clamp also keeps the square root's argument from
  // going negative.
  const float along = std::clamp((upper * upper - lower * lower + distance * distance) / (2 * distance), -upper, upper);
  const Vec3 bent = toward * along + Normalized(Across(elbowSide, toward)) * std::sqrt(upper * upper - along * along);

  Turn(shoulder, FromToRotation(upperArm, bent) * shoulder.Rotation(), 1);
  // Reads the positions again after the shoulder has turned, so the order of these two turns
  // matters.
  Turn(elbow, FromToRotation(hand.Position() - elbow.Position(), target - elbow.Position()) * elbow.Rotation(), 1);
}

void InverseKinematics::Turn(Transform& joint, Quat rotation, float weight) {
  _animated.emplace_back(joint, joint.LocalRotation());
  joint.SetRotation(weight < 1 ? Slerp(joint.Rotation(), rotation, weight) : rotation);
}

}  // namespace engine
