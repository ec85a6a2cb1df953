#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/animation/playhead.h"
#include "engine/scene/bound_event.h"

namespace engine::animation {

/// A state machine at work on one tree of objects. It writes a property only when its value changes, so one that has
/// come to rest costs next to nothing.
class Playback {
 public:
  /// A property or an event whose target is missing is reported, and left out.
  Playback(std::shared_ptr<const StateMachine> machine, Transform& root);

  const StateMachine* Machine() const { return _machine.get(); }

  /// One for each layer.
  std::vector<Playhead>& Playheads() { return _playheads; }

  /// Puts every layer back in its first state.
  void Rewind();

  /// Has the next update write every property, since others may have changed them.
  void Invalidate() { _invalid = true; }

  /// Gives every property the value that it had when it was bound.
  void WriteRest() const;

  /// Runs the game's code: activations and events.
  void Update(float seconds, Parameters& parameters);

 private:
  struct Cue {
    const Playhead* playhead;
    const State* state;
    float phase;
    BoundCalls calls;
  };

  void BindCues(const Playhead& playhead, Transform& root);
  void WriteChanges();

  std::shared_ptr<const StateMachine> _machine;
  std::vector<Playhead> _playheads;
  std::vector<Cue> _cues;
  bool _invalid = true;

  // One for each of the machine's properties.
  std::vector<std::optional<PropertyBinding>> _bindings;
  std::vector<Vec4> _rest;
  std::vector<Vec4> _values;
  std::vector<Vec4> _written;

  // Scratch space of `Update`, kept for its capacity.
  std::vector<AnimatorId> _usedTriggers;
  std::vector<const Cue*> _dueCues;
};

}  // namespace engine::animation
