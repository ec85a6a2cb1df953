/*
 * Moves one layer through its states and mixes the current clip into the property values. An
 * update calls `Choose`, then `Advance`, then `Passed` for cues, and `Apply` last. Progress counts
 * plays of the clip rather than seconds. Each `Apply` keeps the values it showed, from which the
 * next change of state fades.
 */
#include "engine/animation/playhead.h"

#include <algorithm>

namespace engine::animation {

Playhead::Playhead(const Layer& layer) : _layer(&layer), _state(layer.start) { KeepRoomForSlots(); }

// State and progress carry over, but the shown values belong to the old layer's slots. Clearing
// them also means that a change of state before the next `Apply` cuts instead of fading.
void Playhead::MoveTo(const Layer& layer) {
  _layer = &layer;
  _fadeLeft = 0;
  _shown.clear();
  KeepRoomForSlots();
}

void Playhead::Rewind() {
  _state = _layer->start;
  _progress = _formerProgress = 0;
  _entered = _undecided = true;
  _atStart = _stays = false;
  _fadeLeft = 0;
  _shown.clear();
  _fadeFrom.clear();
}

void Playhead::KeepRoomForSlots() {
  // A change of state copies the values shown, which would otherwise allocate in the frame of the first change.
  _shown.reserve(_layer->slots.size());
  _fadeFrom.reserve(_layer->slots.size());
}

void Playhead::Play(std::size_t state, float progress) {
  Enter(state, true);
  _fadeLeft = 0;
  // Set after `Enter`, which resets progress to 0 and may start a fade.
  _progress = progress;
}

void Playhead::Enter(std::size_t state, bool stays) {
  _state = state;
  _stays = stays;
  _progress = 0;
  _entered = _undecided = true;
  _fadeFrom = _shown;
  _fadeLeft = _shown.empty() ? 0 : Current().fade;
}

void Playhead::Choose(const Parameters& parameters, bool parametersChanged, std::vector<AnimatorId>& usedTriggers) {
  if (const auto next = Current().next; next && HasEnded()) {
    // A state reached by its predecessor's end may have a condition on a trigger that nobody set.
    // Marking it as staying keeps the fallback below from sending it straight back to the start.
    Enter(*next, _layer->states[*next].condition.MentionsTrigger(parameters));
  }
  // The exchange comes first so that the flag is cleared even when parameters have changed as
  // well.
  if (!std::exchange(_undecided, false) && !parametersChanged) return;

  // Order is priority: the first state that may be entered wins, and the scan ends at the current
  // state while that still has a reason to play. Only states listed before it can then interrupt.
  for (std::size_t index = 0; index < _layer->states.size(); ++index) {
    const State& state = _layer->states[index];
    const bool holds = state.condition.Holds(parameters);
    if (holds && (state.sources.empty() || std::ranges::count(state.sources, _state) > 0)) {
      const bool triggered = state.condition.CollectTriggers(parameters, usedTriggers);
      // A trigger restarts the state that is already playing; a condition that merely goes on
      // holding does not.
      if (triggered || index != _state) return Enter(index, triggered);
    }
    if (index == _state && (holds || state.hold || state.next)) return;
  }
  if (!_stays && _state != _layer->start && !Current().condition.IsEmpty()) Enter(_layer->start, false);
}

bool Playhead::Advance(float seconds, const Parameters& parameters) {
  const State& state = Current();
  const Motion& motion = *state.motion;
  _atStart = std::exchange(_entered, false);
  _formerProgress = _progress;
  if (motion.length > 0) {
    // With a `speedZero` of 0.5, a parameter of 1.5 plays at the normal rate and one of 0.5 stands
    // still.
    const float factor = state.speedParameter ? parameters.Get(*state.speedParameter) - state.speedZero : 1;
    _progress += seconds * state.speed * factor / motion.length;
    if (!motion.loop) _progress = std::max(_progress, 0.0);
  }
  // Read before the time is taken off, so the update in which the fade runs out is still applied.
  const bool fading = _fadeLeft > 0;
  _fadeLeft = std::max(_fadeLeft - std::abs(seconds), 0.0f);
  // Progress may run on past 1 in a clip that does not loop, while the pose stays at its end: 0.9
  // to 1.1 is movement, 1.1 to 1.3 is not.
  const bool moved = _progress != _formerProgress && (motion.loop || std::min(_progress, _formerProgress) < 1);
  return _atStart || fading || moved;
}

bool Playhead::Passed(float phase) const {
  // The ranges below leave out their starting point, so a cue exactly where the state began needs
  // this case.
  if (_atStart && phase == _formerProgress) return true;
  if (!Current().motion->loop) return _formerProgress < phase && phase <= _progress;
  // Counts crossings across the seam too: for phase 0.25, going from 0.9 to 1.3 changes the floor
  // from 0 to 1.
  return std::floor(_formerProgress - phase) != std::floor(_progress - phase);
}

void Playhead::Apply(std::vector<Vec4>& values) {
  const State& state = Current();
  const Motion& motion = *state.motion;
  // Subtracting the floor also suits loops played backwards: -0.25 becomes 0.75.
  const auto phase = static_cast<float>(motion.loop ? _progress - std::floor(_progress) : std::min(_progress, 1.0));
  for (std::size_t i = 0; i < state.slots.size(); ++i) {
    const Motion::Track& track = motion.tracks[i];
    float& value = values[state.slots[i].property][state.slots[i].lane];
    value = track.curve.Evaluate(phase) + (track.additive ? value : 0);
  }

  // The share of the old values, falling smoothly from 1 to 0; halfway through the fade it is 0.5.
  const float fadeShare = _fadeLeft > 0 ? glm::smoothstep(0.0f, state.fade, _fadeLeft) : 0;
  _shown.resize(_layer->slots.size());
  // Covers all of the layer's slots, so one that the new state does not animate fades back to the
  // layers beneath.
  for (std::size_t i = 0; i < _shown.size(); ++i) {
    float& value = values[_layer->slots[i].property][_layer->slots[i].lane];
    if (fadeShare > 0) value = LerpUnclamped(value, _fadeFrom[i], fadeShare);
    _shown[i] = value;
  }
}

}  // namespace engine::animation
