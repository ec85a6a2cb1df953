#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/animation/animator_parameters.h"
#include "engine/animation/inverse_kinematics.h"
#include "engine/scene/behaviour.h"

namespace engine {

namespace animation {
class Playback;
class Playhead;
}  // namespace animation

struct AnimatorStateInfo {
  std::string name;
  float normalizedTime = 0;  ///< 1 is one full play; it goes on growing after that.
};

struct AnimatorClipInfo {
  Ref<AnimationClip> clip;
  float weight = 1;
};

/// Plays a controller's states on its object and the objects below, after the frame's updates. Deactivating the object
/// rewinds the states and keeps the parameters. See "docs/animation.md".
class Animator : public Behaviour {
 public:
  static constexpr int kAnyLayer = -1;

  static void Describe(TypeBuilder<Animator>& type);

  Ref<AnimatorController> Controller() const { return _controller; }
  void SetController(Ref<AnimatorController> controller) { _controller = controller; }

  void SetBool(AnimatorId name, bool value) { _parameters.Set(name, value ? 1 : 0); }
  void SetInteger(AnimatorId name, int value) { _parameters.Set(name, static_cast<float>(value)); }
  void SetFloat(AnimatorId name, float value) { _parameters.Set(name, value); }
  bool GetBool(AnimatorId name) const { return _parameters.Get(name) != 0; }

  /// A trigger stays set until a state uses it.
  void SetTrigger(AnimatorId name) { _parameters.Set(name, 1, true); }
  void ResetTrigger(AnimatorId name) { _parameters.Set(name, 0, true); }

  /// Cuts to a state; without a time, one that is already playing just goes on. An unknown state is logged.
  void Play(std::string_view state, int layer = kAnyLayer, std::optional<float> normalizedTime = {});

  void SetSpeed(float speed) { _speed = speed; }

  /// During a cross-fade these tell of the state that fades in. Both are empty when there is no such layer.
  AnimatorStateInfo CurrentState(int layer = 0);
  std::optional<AnimatorClipInfo> CurrentClip(int layer = 0);

  /// The goals stay as they are set.
  InverseKinematics& IK() { return _ik; }

  /// Raised each frame between the clips and the inverse kinematics: the moment to set the goals.
  Event<> OnAnimatorIK;

 protected:
  /// Puts every layer back in its first state.
  void Rewind();

 private:
  class Driver;

  struct LimbPose {
    Ref<Transform> limb;
    Vec3 position;
    Quat rotation;
  };

  void OnEnable() override;
  void OnDisable() override;

  // The forms that calls bound in data can make.
  void PlayByName(const std::string& state) { Play(state); }
  void SetBoolByName(const std::string& name, bool value) { SetBool(name, value); }
  void SetTriggerByName(const std::string& name) { SetTrigger(name); }

  void Animate();

  /// Binds the controller if that has changed. Null without one.
  const std::shared_ptr<animation::Playback>& CurrentPlayback();
  const animation::Playhead* FindPlayhead(int layer);

  Ref<AnimatorController> _controller;
  float _speed = 1;
  bool _realTime = false;
  InverseKinematics _ik;

  animation::Parameters _parameters;
  std::shared_ptr<animation::Playback> _playback;
  std::vector<LimbPose> _limbs;  ///< Where the bodies below were when a ragdoll took them over.
};

}  // namespace engine
