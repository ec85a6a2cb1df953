#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator_parameters.h"

namespace engine::animation {

/// Names a lane of one of a machine's properties.
struct Slot {
  std::size_t property = 0;
  int lane = 0;

  friend bool operator==(Slot, Slot) = default;
};

struct State {
  std::string name;
  Ref<AnimationClip> clip;
  std::shared_ptr<const Motion> motion;
  std::vector<Slot> slots;  ///< One for each of the motion's tracks.

  Condition condition;
  std::vector<std::size_t> sources;  ///< The states from which the condition leads here; empty for all.
  std::optional<std::size_t> next;   ///< Follows when the clip has ended.
  bool hold = false;                 ///< States listed later cannot take over.
  float fade = 0;                    ///< Seconds, on the way in.

  /// The speed is `speed`, times the parameter less `speedZero` if there is one.
  float speed = 1;
  std::optional<AnimatorId> speedParameter;
  float speedZero = 0;
};

/// Plays one state at a time, over the layers before it.
struct Layer {
  std::vector<State> states;  ///< In order of priority.
  std::size_t start = 0;
  std::vector<Slot> slots;  ///< All that its states drive.
};

/// An animator controller as it is played: shared by its animators, and never changed.
struct StateMachine {
  /// Also makes the clips that are written inside the states.
  static StateMachine Read(const Node& node);

  /// Works out the properties and the slots from the states' motions.
  void Index();

  std::vector<Layer> layers;
  std::vector<AnimatedProperty> properties;
  std::vector<unsigned> lanes;  ///< For each property, a bit for each lane that some clip drives.
};

}  // namespace engine::animation
