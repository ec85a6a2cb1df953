/*
 * Builds curves from keys and evaluates them. Each factory sorts the keys through the constructor
 * and then settles their tangents or marks the curve as stepped, so evaluation can rely on time
 * order. Evaluation first wraps the time into the span of the keys, then blends the two keys
 * around it. Reading from data ends in the same factories.
 */
#include "engine/animation/curve.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/text.h"
#include "engine/reflect/type_builder.h"

namespace engine {
namespace {

// Keys that share a time make a jump, which has no slope to divide out.
float Slope(const Keyframe& from, const Keyframe& to) {
  return to.time > from.time ? (to.value - from.value) / (to.time - from.time) : 0;
}

/// The harmonic mean is at most twice the gentler slope, which keeps the curve between its keys.
float SlopeBetween(float before, float after) { return before * after > 0 ? 2 * before * after / (before + after) : 0; }

}  // namespace

void Describe(TypeBuilder<WrapMode>& type) {
  type.Value("clamp", WrapMode::Clamp).Value("loop", WrapMode::Loop).Value("pingPong", WrapMode::PingPong);
}

// Both ends count as inside, so a loop shows its last value at exactly `length` before starting
// over.
float Wrap(float position, float length, WrapMode mode) {
  if (position >= 0 && position <= length) return position;
  if (mode == WrapMode::Clamp || length <= 0) return position > 0 ? length : 0;
  return mode == WrapMode::Loop ? Repeat(position, length) : PingPong(position, length);
}

// A time that is not a number would break the ordering on which the sort depends.
float ReadKeyTime(std::string_view key, const Node& value) {
  const std::optional<float> time = ParseNumber<float>(key);
  if (!time || !std::isfinite(*time)) value.Fail(fmt::format("\"{}\" is not a time", key));
  return *time;
}

// The sort is stable so that keys at one time keep their given order: the curve arrives at the
// first of them and leaves from the last.
Curve::Curve(std::vector<Keyframe> keys, WrapMode wrap) : _keys(std::move(keys)), _wrap(wrap) {
  std::stable_sort(_keys.begin(), _keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

Curve Curve::Linear(std::vector<Keyframe> keys, WrapMode wrap) {
  Curve curve(std::move(keys), wrap);
  for (std::size_t i = 1; i < curve._keys.size(); ++i) {
    Keyframe &from = curve._keys[i - 1], &to = curve._keys[i];
    // With both tangents equal to the leg's slope, the cubic in `Evaluate` reduces to a straight
    // line.
    from.outTangent = to.inTangent = Slope(from, to);
  }
  return curve;
}

Curve Curve::Smooth(std::vector<Keyframe> keys, WrapMode wrap) {
  // Linear tangents leave each inner key with the slopes of the legs on its two sides, the input
  // that `SlopeBetween` needs.
  Curve curve = Linear(std::move(keys), wrap);
  if (curve._keys.empty()) return curve;
  Keyframe &first = curve._keys.front(), &last = curve._keys.back();
  // A loop that returns to its first value treats its ends as one key, each borrowing the slope
  // across the seam. Otherwise the 0 makes the end level.
  const bool closed = wrap == WrapMode::Loop && first.value == last.value;
  first.inTangent = closed ? last.inTangent : 0;
  last.outTangent = closed ? first.outTangent : 0;
  // Slopes of 1 and 3 give 1.5; slopes of opposite sign give 0, so a peak stays level at its key.
  for (Keyframe& key : curve._keys) key.inTangent = key.outTangent = SlopeBetween(key.inTangent, key.outTangent);
  return curve;
}

Curve Curve::Stepped(std::vector<Keyframe> keys) {
  Curve curve(std::move(keys));
  curve._stepped = true;
  return curve;
}

float Curve::Evaluate(float time) const {
  if (_keys.empty()) return 0;
  const Keyframe &first = _keys.front(), &last = _keys.back();
  // Wrapping counts from the first key: for looping keys from 2 to 4, time 5 becomes 2 + 1 = 3.
  if (time < first.time || time > last.time) time = first.time + Wrap(time - first.time, last.time - first.time, _wrap);
  // Past this line some key is later than `time`, so the search succeeds and `span` is above 0.
  // The negated test also catches a time that is not a number.
  if (!(time < last.time)) return last.value;

  const auto next = std::find_if(_keys.begin() + 1, _keys.end(), [&](const Keyframe& key) { return key.time > time; });
  const Keyframe &from = next[-1], &to = *next;
  if (_stepped) return from.value;
  const float span = to.time - from.time, t = (time - from.time) / span, rest = 1 - t;
  // Cubic Hermite form: the first part eases between the values, and the second adds the tangents,
  // scaled by `span` because they are slopes per unit of time.
  return from.value + (to.value - from.value) * t * t * (3 - 2 * t) +
         span * t * rest * (from.outTangent * rest - to.inTangent * t);
}

void Curve::Read(const Node& node, const ReadContext&) {
  // `ease` has level tangents at both keys, so it starts and stops gently: at 0.25 it gives about
  // 0.156.
  if (node.IsScalar()) {
    if (node.AsText() != "linear" && node.AsText() != "ease") node.Fail("a curve is linear, ease, or {time: value}");
    *this = node.AsText() == "linear" ? Linear() : Curve({{0, 0}, {1, 1}});
    return;
  }
  std::vector<Keyframe> keys;
  WrapMode wrap = WrapMode::Clamp;
  bool linear = false;
  // `wrap` and `linear` may stand anywhere among the times, as the curve is built only after the
  // loop.
  for (const auto& [key, value] : node.Entries()) {
    if (key == "wrap") {
      wrap = ReadAs<WrapMode>(value);
    } else if (key == "linear") {
      linear = value.AsBool();
    } else {
      keys.push_back({ReadKeyTime(key, value), value.AsFloat()});
    }
  }
  *this = linear ? Linear(std::move(keys), wrap) : Smooth(std::move(keys), wrap);
}

}  // namespace engine
