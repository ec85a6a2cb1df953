#pragma once

#include <vector>

#include "engine/reflect/type.h"

namespace engine {

/// What a curve or a path does past its ends.
enum class WrapMode { Clamp, Loop, PingPong };

void Describe(TypeBuilder<WrapMode>& type);

/// `position` brought into 0..length. The end itself stays the end.
float Wrap(float position, float length, WrapMode mode);

/// A point of a curve. Tangents are slopes: value per unit of time.
struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;
  float outTangent = 0;
};

/// A function of time through keys, cubic between them. Without keys it is 0.
///
/// In data: `linear` or `ease`, both from (0, 0) to (1, 1), or `{time: value, ...}`, which is smooth unless it has
/// `linear: true`, and may have `wrap: loop` or `wrap: pingPong`.
class Curve {
 public:
  Curve() = default;

  /// Keeps the keys' own tangents.
  explicit Curve(std::vector<Keyframe> keys, WrapMode wrap = WrapMode::Clamp);

  /// Straight from key to key.
  static Curve Linear(std::vector<Keyframe> keys = {{0, 0}, {1, 1}}, WrapMode wrap = WrapMode::Clamp);

  /// Passes through the keys without overshooting any. It is level at both ends, unless it loops back to its first
  /// value.
  static Curve Smooth(std::vector<Keyframe> keys, WrapMode wrap = WrapMode::Clamp);

  /// Holds each key's value until the next key.
  static Curve Stepped(std::vector<Keyframe> keys);

  float Evaluate(float time) const;

  void Read(const Node& node, const ReadContext& context);

 private:
  std::vector<Keyframe> _keys;
  WrapMode _wrap = WrapMode::Clamp;
  bool _stepped = false;
};

/// The time that a key of a data map spells; `value` is its node, for the error.
float ReadKeyTime(std::string_view key, const Node& value);

}  // namespace engine
