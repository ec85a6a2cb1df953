/*
 * Reads a clip's data into a Motion: keys become one curve for each driven lane, over a phase from
 * 0 to 1, and events become cues sorted by phase. Length and loop are settled before any track is
 * read, because key times are divided by the length and the loop flag decides how a curve wraps.
 * The work is done on a copy that replaces the shared motion at the end, so a state that is
 * playing keeps the motion it has, and an error midway leaves the clip as it was.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>

namespace engine {
namespace {

using animation::AnimatedProperty;
using animation::Motion;

/// Of a clip that gives no length and whose keys are only spread over it.
constexpr float kDefaultLength = 1;

bool IsSetting(std::string_view key) { return key == "length" || key == "loop" || key == "linear" || key == "type"; }

/// The time of the last timed key or event.
float LastTime(const Node& clip) {
  float last = 0;
  for (const auto& [key, value] : clip.Entries()) {
    // Rows and lone values carry no times. A clip made only of those gives 0 here.
    if (!value.IsMap()) continue;
    for (const auto& [time, item] : value.Entries()) last = std::max(last, ReadKeyTime(time, item));
  }
  return last;
}

/// Turns the entries of a clip into the tracks and cues of a motion whose length is settled, unless it is 0.
class MotionReader {
 public:
  MotionReader(Motion& motion, bool linear) : _motion(motion), _linear(linear) {}

  void ReadCues(const Node& events) {
    for (const auto& [time, calls] : events.Entries()) _motion.cues.push_back({PhaseOf(time, calls), calls});
  }

  void ReadTrack(std::string_view key, const Node& node) {
    const bool additive = key.ends_with('+');
    // The sign has to go before Parse, which would take it for part of a name or a lane.
    if (additive) key.remove_suffix(1);
    _property = AnimatedProperty::Parse(key, node, _lanes);
    _wholeValues = _lanes.empty();
    // Without named lanes the track drives them all: "position" becomes three tracks that share
    // one set of keys.
    for (int lane = 0; _wholeValues && lane < _property.LaneCount(); ++lane) _lanes.push_back(lane);
    const std::vector<Key> keys = ReadKeys(node);
    for (const int lane : _lanes) _motion.tracks.push_back({_property, lane, additive, CurveOf(keys, lane)});
  }

 private:
  struct Key {
    float phase;
    Vec4 value;
  };

  float PhaseOf(std::string_view time, const Node& value) const {
    const float seconds = ReadKeyTime(time, value);
    if (seconds < 0 || seconds > _motion.length) value.Fail("this time lies outside the clip's length");
    // In a clip of 2 seconds, a key at 0.5 gets phase 0.25. Time 0 skips the division, since the
    // length of a pose is 0.
    return seconds > 0 ? seconds / _motion.length : 0;
  }

  Vec4 ValueOf(const Node& node) const { return _wholeValues ? _property.ReadValue(node) : Vec4(node.AsFloat()); }

  std::vector<Key> ReadKeys(const Node& node) {
    std::vector<Key> keys;
    if (node.IsMap()) {
      for (const auto& [time, value] : node.Entries()) keys.push_back({PhaseOf(time, value), ValueOf(value)});
    } else if (IsRowOfKeys(node)) {
      // Spreads the values evenly: five of them get the phases 0, 0.25, 0.5, 0.75 and 1. The lower
      // bound of 1 keeps a single value from dividing by zero.
      const auto steps = static_cast<float>(std::max<std::size_t>(node.Items().size() - 1, 1));
      for (const Node& value : node.Items()) keys.push_back({static_cast<float>(keys.size()) / steps, ValueOf(value)});
      if (_motion.length == 0) _motion.length = kDefaultLength;
    } else {
      keys.push_back({0, ValueOf(node)});
    }
    if (keys.empty()) node.Fail("a track needs a key");
    return keys;
  }

  /// A list of numbers is one value where a whole vector is wanted.
  bool IsRowOfKeys(const Node& node) const {
    if (!node.IsList()) return false;
    // For a whole position, [1, 2, 3] is one value and [[0, 0, 0], [1, 2, 3]] is two keys; for a
    // single lane, [1, 2, 3] is three keys.
    return !_wholeValues || _lanes.size() == 1 || !std::ranges::all_of(node.Items(), &Node::IsNumber);
  }

  Curve CurveOf(const std::vector<Key>& keys, int lane) const {
    std::vector<Keyframe> frames;
    for (const Key& key : keys) frames.push_back({key.phase, key.value[lane]});
    if (_property.format == AnimatedProperty::Format::Flag) return Curve::Stepped(std::move(frames));
    if (_linear) return Curve::Linear(std::move(frames));
    // The curve wraps only if keys sit on both ends of the clip; a looping clip with keys from 0.2
    // to 0.8 is still clamped.
    const bool fillsLoop = _motion.loop && keys.front().phase == 0 && keys.back().phase == 1;
    return Curve::Smooth(std::move(frames), fillsLoop ? WrapMode::Loop : WrapMode::Clamp);
  }

  Motion& _motion;
  bool _linear;
  AnimatedProperty _property;
  std::vector<int> _lanes;
  bool _wholeValues = true;  ///< False when the track names its lanes: a key is then one number for all of them.
};

}  // namespace

void AnimationClip::Read(const Node& node, const ReadContext&) {
  Motion motion = *_motion;
  const Node *length = node.Find("length"), *loop = node.Find("loop"), *linear = node.Find("linear");
  // A given length wins. Otherwise the clip can only grow: keys up to 0.5 seconds, read into a
  // clip of 2 seconds, leave it at 2.
  motion.length = length ? length->AsFloat() : std::max(motion.length, LastTime(node));
  // Only a given length can be negative, as the other two are at least 0, so `length` is not null
  // here.
  if (motion.length < 0) length->Fail("a length cannot be negative");
  if (loop) motion.loop = loop->AsBool();

  MotionReader reader(motion, linear && linear->AsBool());
  for (const auto& [key, value] : node.Entries()) {
    if (key == "events") {
      reader.ReadCues(value);
    } else if (!IsSetting(key)) {
      reader.ReadTrack(key, value);
    }
  }
  // Stable, so that cues at the same phase keep the order in which they were read.
  std::ranges::stable_sort(motion.cues, {}, &Motion::Cue::phase);
  _motion = std::make_shared<Motion>(std::move(motion));
}

}  // namespace engine
