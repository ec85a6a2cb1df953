/*
 * Runs a state machine's layers against the objects of one tree. Construction binds properties and
 * cues; each update then chooses states, clears used triggers, advances the playheads, mixes the
 * layers over the rest values, writes what differs and finally invokes the cues that were passed.
 * The per-property vectors share the machine's property indices.
 */
#include "engine/animation/playback.h"

#include "engine/base/log.h"
#include "engine/scene/scene_object.h"

namespace engine::animation {

Playback::Playback(std::shared_ptr<const StateMachine> machine, Transform& root) : _machine(std::move(machine)) {
  for (const AnimatedProperty& property : _machine->properties) {
    std::optional<PropertyBinding>& binding = _bindings.emplace_back();
    // A failed binding leaves an empty entry and a zero rest value, which keeps the indices
    // aligned.
    RunGuarded(RefBase(&root), [&] { binding.emplace(property, root); });
    _rest.push_back(binding ? binding->Rest() : Vec4(0));
  }
  _values = _written = _rest;
  for (const Layer& layer : _machine->layers) _playheads.emplace_back(layer);
  // Cues keep pointers to playheads, so they are bound only once the vector has stopped growing.
  for (const Playhead& playhead : _playheads) BindCues(playhead, root);
}

void Playback::BindCues(const Playhead& playhead, Transform& root) {
  for (const State& state : playhead.GetLayer().states) {
    for (const Motion::Cue& cue : state.motion->cues) {
      BoundCalls& calls = _cues.emplace_back(Cue{&playhead, &state, cue.phase}).calls;
      RunGuarded(RefBase(&root), [&] { calls.Read(cue.calls, {&root.Owner()}); });
    }
  }
}

void Playback::Rewind() {
  for (Playhead& playhead : _playheads) playhead.Rewind();
}

// The record of written values stays untouched, so `Invalidate` must follow before an update will
// write unchanged values over the rest pose.
void Playback::WriteRest() const {
  for (std::size_t i = 0; i < _bindings.size(); ++i) {
    if (_bindings[i]) _bindings[i]->Write(_rest[i], _machine->lanes[i]);
  }
}

void Playback::Update(float seconds, Parameters& parameters) {
  // Taken before the triggers are cleared: clearing one counts as a change, so the next update
  // tests the conditions again.
  const bool parametersChanged = parameters.TakeChanged();
  _usedTriggers.clear();
  for (Playhead& playhead : _playheads) playhead.Choose(parameters, parametersChanged, _usedTriggers);
  // Only now, so that every layer hears a trigger.
  for (const AnimatorId trigger : _usedTriggers) parameters.Set(trigger, 0, true);

  bool changed = _invalid;
  // `Advance` stands left of `||` so that each layer moves on even when an earlier one has
  // changed.
  for (Playhead& playhead : _playheads) changed = playhead.Advance(seconds, parameters) || changed;
  if (!changed) return;

  _dueCues.clear();
  for (const Cue& cue : _cues) {
    // Due cues are gathered before any is invoked, since a call may change the state that this
    // test reads.
    if (&cue.playhead->Current() == cue.state && cue.playhead->Passed(cue.phase)) _dueCues.push_back(&cue);
  }
  _values = _rest;
  for (Playhead& playhead : _playheads) playhead.Apply(_values);
  WriteChanges();
  for (const Cue* cue : _dueCues) cue->calls.Invoke({});
}

void Playback::WriteChanges() {
  // The flag is cleared before writing, so an `Invalidate` made during the writes lasts until the
  // next update.
  const bool all = std::exchange(_invalid, false);
  for (std::size_t i = 0; i < _bindings.size(); ++i) {
    if (!_bindings[i] || (!all && _values[i] == _written[i])) continue;
    _written[i] = _values[i];
    _bindings[i]->Write(_values[i], _machine->lanes[i]);
  }
}

}  // namespace engine::animation
