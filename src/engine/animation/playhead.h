#pragma once

#include <vector>

#include "engine/animation/state_machine.h"

namespace engine::animation {

/// Where one animator is in one layer: which state plays, how far it has got, and how far it has faded in.
class Playhead {
 public:
  explicit Playhead(const Layer& layer);

  /// Goes on in a layer with the same states and other clips.
  void MoveTo(const Layer& layer);

  /// Starts again as if new, keeping its buffers.
  void Rewind();

  const Layer& GetLayer() const { return *_layer; }
  const State& Current() const { return _layer->states[_state]; }

  /// Plays of the clip so far. A pose has always been played once.
  double Progress() const { return Current().motion->length > 0 ? _progress : 1; }

  /// Cuts to a state, which stays until another's condition holds.
  void Play(std::size_t state, float progress);

  /// Changes state if the parameters or the clip's end ask for it, and appends the triggers that this used.
  void Choose(const Parameters& parameters, bool parametersChanged, std::vector<AnimatorId>& usedTriggers);

  /// Answers whether `Apply` would now give other values than it last did.
  bool Advance(float seconds, const Parameters& parameters);

  /// Whether the last `Advance` passed this phase of the clip.
  bool Passed(float phase) const;

  /// Puts the layer's values over those of the layers under it, one vector for each property.
  void Apply(std::vector<Vec4>& values);

 private:
  bool HasEnded() const { return Progress() >= 1 && !_entered; }
  void Enter(std::size_t state, bool stays);
  void KeepRoomForSlots();

  const Layer* _layer;
  std::size_t _state;
  double _progress = 0;
  double _formerProgress = 0;
  bool _entered = true;    ///< The state has not been advanced yet.
  bool _atStart = false;   ///< The last advance was the state's first.
  bool _stays = false;     ///< It does not give way merely because its own condition has stopped holding.
  bool _undecided = true;  ///< The state has changed since the conditions were last tested.
  float _fadeLeft = 0;     ///< Seconds.

  /// For each of the layer's slots. A fade sets out from what was showing, so one may interrupt another.
  std::vector<float> _shown;
  std::vector<float> _fadeFrom;
};

}  // namespace engine::animation
