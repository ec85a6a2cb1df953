/*
 * Blends an object's local pose between the start and the end of its latest step. Before a step
 * the driver puts the true pose back into the transform; after the steps it records where they led
 * and writes the blend. The transform thus holds either pose in turn, and `_stepping` tells which.
 */
#include "engine/physics/step_smoothing.h"

#include "engine/runtime/system.h"

namespace engine {
namespace {

/// A longer move in one step is a jump, and is shown as one.
constexpr float kLongestGlide = 2;

}  // namespace

class StepSmoothing::Driver final : public System {
 public:
  void OnBeforeStep() override {
    for (StepSmoothing* object : objects) object->RestoreTruePose();
  }
  void OnAfterSteps(float fraction) override {
    for (StepSmoothing* object : objects) object->ShowBetween(fraction);
  }

  std::vector<StepSmoothing*> objects;  ///< Each removes itself when it is disabled.
};

void StepSmoothing::OnEnable() {
  _position.previous = _position.current = _position.shown = GetTransform().LocalPosition();
  _rotation.previous = _rotation.current = _rotation.shown = GetTransform().LocalRotation();
  _stepping = false;
  Global<Driver>().objects.push_back(this);
}

void StepSmoothing::OnDisable() { std::erase(Global<Driver>().objects, this); }

void StepSmoothing::RestoreTruePose() {
  Transform& transform = GetTransform();
  // Only the first step of a frame finds the blend in the transform; later ones find the true pose
  // that the step before left.
  if (!std::exchange(_stepping, true)) {
    const auto isLagging = [](const auto& trail, auto found) { return found == trail.shown && found != trail.current; };
    if (isLagging(_position, transform.LocalPosition())) transform.SetLocalPosition(_position.current);
    if (isLagging(_rotation, transform.LocalRotation())) transform.SetLocalRotation(_rotation.current);
  }
  // Taken anew before each step: if two steps go from 0 to 1 to 2, the blend runs from 1 to 2, and
  // a fraction of 0.25 shows 1.25.
  _position.previous = transform.LocalPosition();
  _rotation.previous = transform.LocalRotation();
}

void StepSmoothing::ShowBetween(float fraction) {
  const auto follow = [this](auto& trail, auto found) {
    if (_stepping) {
      trail.current = found;
    } else if (found != trail.shown) {
      // With both ends equal, no blend overwrites the pose that was set.
      trail.previous = trail.current = found;
    }
  };
  Transform& transform = GetTransform();
  follow(_position, transform.LocalPosition());
  follow(_rotation, transform.LocalRotation());
  _stepping = false;

  // The rotation jumps along with the position, even if it barely changed.
  if (glm::distance(_position.previous, _position.current) > kLongestGlide) {
    _position.previous = _position.current;
    _rotation.previous = _rotation.current;
  }
  if (_position.previous != _position.current) {
    transform.SetLocalPosition(Lerp(_position.previous, _position.current, fraction));
  }
  if (_rotation.previous != _rotation.current) {
    transform.SetLocalRotation(Lerp(_rotation.previous, _rotation.current, fraction));
  }
  // Read back even when nothing was written, since the next frame compares the transform with
  // these for exact equality.
  _position.shown = transform.LocalPosition();
  _rotation.shown = transform.LocalRotation();
}

}  // namespace engine
