/*
 * Keeps the state machine that animators play, and derives variants of it with other clips. An
 * override controller first shares its base's machine; ApplyOverrides then gives it an altered
 * copy, so the base and whoever plays it are not affected. A change installs a new machine instead
 * of editing the old one, and that new pointer is what tells an Animator to bind again.
 */
#include "engine/animation/animator_controller.h"

#include <algorithm>

#include "engine/animation/state_machine.h"
#include "engine/assets/resources.h"

namespace engine {

using animation::StateMachine;

std::vector<Ref<AnimationClip>> AnimatorController::Clips() const {
  std::vector<Ref<AnimationClip>> clips;
  if (!_machine) return clips;
  for (const animation::Layer& layer : _machine->layers) {
    for (const animation::State& state : layer.states) {
      // Lists a clip once however many states use it; a state without a clip adds a null entry.
      if (std::find(clips.begin(), clips.end(), state.clip) == clips.end()) clips.push_back(state.clip);
    }
  }
  return clips;
}

void AnimatorController::Read(const Node& node, const ReadContext&) {
  _machine = std::make_shared<StateMachine>(StateMachine::Read(node));
}

Ref<AnimatorOverrideController> AnimatorOverrideController::Create(const AnimatorController& base) {
  const auto controller = Resources::Create<AnimatorOverrideController>(base.Name());
  controller->_machine = controller->_base = base.Machine();
  for (const Ref<AnimationClip>& clip : base.Clips()) controller->_overrides.emplace_back(clip, nullptr);
  return controller;
}

void AnimatorOverrideController::ApplyOverrides(const std::vector<ClipPair>& overrides) {
  if (!_base) return;
  const auto pairOf = [this](const Ref<AnimationClip>& clip) {
    return std::find_if(_overrides.begin(), _overrides.end(), [&](const ClipPair& pair) { return pair.first == clip; });
  };
  for (const auto& [clip, replacement] : overrides) {
    if (const auto pair = pairOf(clip); pair != _overrides.end()) pair->second = replacement;
  }

  // Starts from the base on every call, while `_overrides` keeps earlier pairs. Calls therefore
  // add up, and a null replacement brings the base's clip back.
  auto machine = std::make_shared<StateMachine>(*_base);
  for (animation::Layer& layer : machine->layers) {
    for (animation::State& state : layer.states) {
      // Used without a check for the end, because Create made a pair for every clip of this base.
      const Ref<AnimationClip> replacement = pairOf(state.clip)->second;
      if (!replacement) continue;
      state.clip = replacement;
      // The state holds the motion beside the clip, so both have to change together.
      state.motion = replacement->GetMotion();
    }
  }
  machine->Index();
  _machine = std::move(machine);
}

}  // namespace engine
