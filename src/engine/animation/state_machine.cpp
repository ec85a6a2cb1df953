/*
 * Turns a tree of nodes into layers of states that refer to each other by position. `Read` takes
 * either a collection of layers or a node that is itself one layer. Each state splits its keys
 * into its own settings and the rest, which belong to its clip. `Index` comes last, because it
 * needs the motion of every state to number the properties and lanes they drive.
 */
#include "engine/animation/state_machine.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/assets/resources.h"

namespace engine::animation {
namespace {

void AllowOnly(const Node& node, std::initializer_list<std::string_view> keys) {
  for (const auto& [key, value] : node.Entries()) {
    if (std::ranges::count(keys, key) == 0) value.Fail(fmt::format("unknown key \"{}\"", key));
  }
}

std::size_t IndexOf(const Node& name, const Node& states) {
  const auto found = std::ranges::find(states.Entries(), name.AsText(), &Node::Entry::first);
  if (found == states.Entries().end()) name.Fail(fmt::format("the layer has no state \"{}\"", name.AsText()));
  return static_cast<std::size_t>(found - states.Entries().begin());
}

// Takes a plain factor, the name of a parameter, or a map of both. With zero 2 and times 0.5, a
// parameter at 6 gives a speed of 0.5 * (6 - 2) = 2.
void ReadSpeed(State& state, const Node& node) {
  if (node.IsNumber()) {
    state.speed = node.AsFloat();
  } else if (node.IsMap()) {
    AllowOnly(node, {"by", "zero", "times"});
    state.speedParameter = node["by"].AsText();
    if (const Node* zero = node.Find("zero")) state.speedZero = zero->AsFloat();
    if (const Node* times = node.Find("times")) state.speed = times->AsFloat();
  } else {
    state.speedParameter = node.AsText();
  }
}

/// The clip of a state that has been read, or else a resource.
Ref<AnimationClip> FindClip(const Node& name, const StateMachine& machine) {
  // The layer being read is already in the machine, so this finds its earlier states too. A
  // state's name wins over a resource of the same name.
  for (const Layer& layer : machine.layers) {
    const auto found = std::ranges::find(layer.states, name.AsText(), &State::name);
    if (found != layer.states.end()) return found->clip;
  }
  const Ref<AnimationClip> clip = Resources::Load<AnimationClip>(name.AsText());
  if (!clip) name.Fail(fmt::format("\"{}\" is neither an earlier state nor a clip", name.AsText()));
  return clip;
}

State ReadState(const Node::Entry& entry, const Node& states, float fade, const StateMachine& machine) {
  State state{.name = entry.first, .fade = fade};
  Node keys = Node::Map();
  for (const auto& [key, value] : entry.second.Entries()) {
    if (key == "if") {
      state.condition = Condition(value);
    } else if (key == "from") {
      for (const Node& name : value.IsList() ? value.Items() : std::vector{value}) {
        state.sources.push_back(IndexOf(name, states));
      }
    } else if (key == "then") {
      // The position comes from the node and not from the states read so far, so a state may name
      // one that is listed later.
      state.next = IndexOf(value, states);
    } else if (key == "hold") {
      state.hold = value.AsBool();
    } else if (key == "fade") {
      state.fade = value.AsFloat();
    } else if (key == "speed") {
      ReadSpeed(state, value);
    } else if (key == "clip") {
      state.clip = FindClip(value, machine);
    } else {
      keys.Set(key, value);
    }
  }
  // A state that only names a clip shares it. Leftover keys change the clip, so they are read into
  // a copy, and a state with no clip at all gets one of its own, even if it is empty.
  if (!state.clip || !keys.Entries().empty()) {
    const Ref<AnimationClip> own = Resources::Create<AnimationClip>(state.name);
    if (state.clip) own->CopyFrom(*state.clip);
    own->Read(keys, {});
    state.clip = own;
  }
  state.motion = state.clip->GetMotion();
  return state;
}

void ReadLayer(const Node& node, StateMachine& machine) {
  AllowOnly(node, {"states", "start", "fade", "type"});
  const Node &states = node["states"], *start = node.Find("start"), *fade = node.Find("fade");
  if (states.Entries().empty()) node.Fail("a layer needs a state");
  // Added before its states are read, so that `FindClip` can see them as they arrive.
  Layer& layer = machine.layers.emplace_back();
  for (const Node::Entry& entry : states.Entries()) {
    layer.states.push_back(ReadState(entry, states, fade ? fade->AsFloat() : 0, machine));
  }
  // Without a "start", the first state that has no condition begins. If all have one, it stays the
  // state at 0.
  const auto plain = std::ranges::find_if(layer.states, [](const State& state) { return state.condition.IsEmpty(); });
  if (plain != layer.states.end()) layer.start = static_cast<std::size_t>(plain - layer.states.begin());
  if (start) layer.start = IndexOf(*start, states);
}

}  // namespace

StateMachine StateMachine::Read(const Node& node) {
  StateMachine machine;
  if (const Node* layers = node.Find("layers")) {
    AllowOnly(node, {"layers", "type"});
    if (layers->IsMap()) {
      for (const auto& [name, layer] : layers->Entries()) ReadLayer(layer, machine);
    } else {
      for (const Node& layer : layers->Items()) ReadLayer(layer, machine);
    }
  } else {
    ReadLayer(node, machine);
  }
  machine.Index();
  return machine;
}

void StateMachine::Index() {
  properties.clear();
  lanes.clear();
  const auto slotOf = [this](const Motion::Track& track) {
    const auto found = std::ranges::find_if(properties, [&](auto& known) { return known.IsSame(track.property); });
    // For an unknown property the search ends at the end, which is just the position that the
    // property gets when it is added below.
    const Slot slot{static_cast<std::size_t>(found - properties.begin()), track.lane};
    if (found == properties.end()) {
      properties.push_back(track.property);
      lanes.push_back(0);
    }
    // Lanes 0 and 2 of a property leave 0b101 here.
    lanes[slot.property] |= 1u << slot.lane;
    return slot;
  };
  for (Layer& layer : layers) {
    layer.slots.clear();
    for (State& state : layer.states) {
      state.slots.clear();
      for (const Motion::Track& track : state.motion->tracks) {
        const Slot slot = state.slots.emplace_back(slotOf(track));
        // A state keeps one slot for each track, in the same order, while the layer lists each
        // slot once.
        if (std::ranges::count(layer.slots, slot) == 0) layer.slots.push_back(slot);
      }
    }
  }
}

}  // namespace engine::animation
