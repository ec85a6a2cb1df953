/*
 * Plays a controller's state machine on an object once a frame. The driver calls Animate on the
 * animators in its list; that takes off the last inverse kinematics, updates the playback, raises
 * OnAnimatorIK and applies the kinematics anew. Play, the state queries and Animate reach the
 * playback through CurrentPlayback, which binds again when the controller's machine is another
 * one, so a new controller takes effect at the next such call and not in SetController.
 */
#include "engine/animation/animator.h"

#include <algorithm>

#include "engine/animation/playback.h"
#include "engine/physics/rigidbody.h"
#include "engine/runtime/system.h"

namespace engine {
namespace {

// Compares names and their order but not clips, so a controller that merely overrides clips passes
// and its layers can play on where they were.
bool HaveSameStates(const animation::Layer& a, const animation::Layer& b) {
  return std::ranges::equal(a.states, b.states, {}, &animation::State::name, &animation::State::name);
}

}  // namespace

/// Runs the enabled animators in the order in which they were enabled.
class Animator::Driver final : public System {
 public:
  void Add(Animator& animator) { _animators.emplace_back(animator); }
  // Empties the slot instead of erasing it, because an animator may be disabled while OnAnimate
  // walks the list by index. The empty slots are dropped after that loop.
  void Remove(Animator& animator) {
    std::replace(_animators.begin(), _animators.end(), Ref<Animator>(animator), Ref<Animator>());
  }

  void OnAnimate() override {
    // One that a clip activates joins the end of the list, and so is posed before it is first drawn. The limit ends the
    // frame for animators that keep reactivating each other.
    constexpr std::size_t kMostJoiners = 4096;
    // The size is read again on each turn while the limit stays as it was at the start: with 3
    // animators, at most 4099 slots are run.
    for (std::size_t i = 0, limit = _animators.size() + kMostJoiners; i < std::min(_animators.size(), limit); ++i) {
      // Holds a copy of the reference, since an animator that joins during the call may make the
      // vector move its elements.
      if (const Ref<Animator> animator = _animators[i]) RunGuarded(animator, [&] { animator->Animate(); });
    }
    std::erase_if(_animators, [](const Ref<Animator>& animator) { return !animator; });
  }

 private:
  std::vector<Ref<Animator>> _animators;
};

void Animator::Describe(TypeBuilder<Animator>& type) {
  type.Field("controller", &Animator::_controller)
      .Field("speed", &Animator::_speed)
      .Field("realTime", &Animator::_realTime)
      .Field("ik", &Animator::_ik)
      .Operation("Play", &Animator::PlayByName)
      .Operation("SetBool", &Animator::SetBoolByName)
      .Operation("SetTrigger", &Animator::SetTriggerByName);
}

void Animator::Play(std::string_view state, int layer, std::optional<float> normalizedTime) {
  if (!CurrentPlayback()) return;
  int index = 0;
  for (animation::Playhead& playhead : _playback->Playheads()) {
    // A layer without the state is passed over. With kAnyLayer the first layer that has it takes
    // the call and the others are left alone.
    if (layer != index++ && layer != kAnyLayer) continue;
    const std::vector<animation::State>& states = playhead.GetLayer().states;
    const auto found = std::ranges::find(states, state, &animation::State::name);
    if (found == states.end()) continue;
    if (normalizedTime || &*found != &playhead.Current()) {
      playhead.Play(static_cast<std::size_t>(found - states.begin()), normalizedTime.value_or(0));
      _playback->Invalidate();
    }
    return;
  }
  Log::Warning(fmt::format("{}: the animator has no state \"{}\"", Path(), state));
}

AnimatorStateInfo Animator::CurrentState(int layer) {
  const animation::Playhead* playhead = FindPlayhead(layer);
  if (!playhead) return {};
  return {playhead->Current().name, static_cast<float>(playhead->Progress())};
}

std::optional<AnimatorClipInfo> Animator::CurrentClip(int layer) {
  const animation::Playhead* playhead = FindPlayhead(layer);
  if (!playhead || !playhead->Current().clip) return std::nullopt;
  return AnimatorClipInfo{playhead->Current().clip};
}

void Animator::Rewind() {
  if (_playback) _playback->Rewind();
}

void Animator::OnEnable() {
  // The exchange empties the list, so each stored pose is put back once.
  for (const auto& [limb, position, rotation] : std::exchange(_limbs, {})) {
    if (!limb) continue;
    limb->SetLocalPosition(position);
    limb->SetLocalRotation(rotation);
  }
  Global<Driver>().Add(*this);
  if (CurrentPlayback()) _playback->Invalidate();
}

void Animator::OnDisable() {
  Global<Driver>().Remove(*this);
  // If the component is still enabled, its object was deactivated, and the states start over.
  // Otherwise the component itself was switched off: the states stay, and the poses of the bodies
  // below are stored for OnEnable.
  if (Enabled()) return Rewind();
  // No clip need drive every joint, so none would undo what a ragdoll does to them.
  for (const Ref<Rigidbody>& body : GetComponentsInChildren<Rigidbody>()) {
    Transform& limb = body->GetTransform();
    // The animator's own transform is left out, so enabling it again does not pull the whole
    // object back.
    if (&limb != &GetTransform()) _limbs.push_back({limb, limb.LocalPosition(), limb.LocalRotation()});
  }
}

void Animator::Animate() {
  // Comes before the clips write, so that this frame's pose is not built on the last frame's
  // correction.
  _ik.Undo();
  // A copy, since an event may replace the controller.
  if (const std::shared_ptr<animation::Playback> playback = CurrentPlayback()) {
    playback->Update((_realTime ? Time::RealDelta() : Time::Delta()) * _speed, _parameters);
  }
  // An event during the update may have disabled this animator, and then the pose is no longer its
  // to change.
  if (!IsActiveAndEnabled()) return;
  OnAnimatorIK.Raise();
  _ik.Apply(GetTransform());
}

const std::shared_ptr<animation::Playback>& Animator::CurrentPlayback() {
  const animation::StateMachine* machine = _controller ? _controller->Machine().get() : nullptr;
  // Compares machines, not controllers, so data read again or newly applied overrides also lead to
  // a new binding. Without a controller and a playback both sides are null, and nothing is done.
  if (machine == (_playback ? _playback->Machine() : nullptr)) return _playback;

  const std::shared_ptr<animation::Playback> former = std::exchange(_playback, nullptr);
  // A binding takes the values it finds as its rest, so the former rest must be back on the object
  // before the new playback is built.
  if (former) former->WriteRest();
  if (!machine) return _playback;
  _playback = std::make_shared<animation::Playback>(_controller->Machine(), GetTransform());
  // Layers are paired by index. A copied playhead still refers to the former machine's layer until
  // MoveTo points it at the new one.
  for (std::size_t i = 0; former && i < std::min(former->Playheads().size(), machine->layers.size()); ++i) {
    if (!HaveSameStates(former->Playheads()[i].GetLayer(), machine->layers[i])) continue;
    _playback->Playheads()[i] = former->Playheads()[i];
    _playback->Playheads()[i].MoveTo(machine->layers[i]);
  }
  return _playback;
}

const animation::Playhead* Animator::FindPlayhead(int layer) {
  if (!CurrentPlayback() || layer < 0 || layer >= std::ssize(_playback->Playheads())) return nullptr;
  return &_playback->Playheads()[static_cast<std::size_t>(layer)];
}

}  // namespace engine
