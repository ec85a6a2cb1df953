/*
 * Samples a smooth curve through the points into short chords with running distances, then answers
 * queries by interpolating between samples. The samples are built on first use, stay in local
 * space and last until the fields change. Distances are converted by the object's x scale, and
 * points and directions by its transform, only when a query is answered.
 */
#include "engine/animation/bezier_path.h"

#include <algorithm>

#include "engine/scene/scene_object.h"

namespace engine {
namespace {

constexpr int kSamplesPerLeg = 24;
constexpr float kQuarterTurn = 90;

Vec3 Cubic(Vec3 a, Vec3 b, Vec3 c, Vec3 d, float t) {
  const float rest = 1 - t;
  return a * (rest * rest * rest) + b * (3 * rest * rest * t) + c * (3 * rest * t * t) + d * (t * t * t);
}

}  // namespace

void BezierPath::Describe(TypeBuilder<BezierPath>& type) {
  type.Field("points", &BezierPath::_points)
      .Field("closed", &BezierPath::_closed)
      .Field("smoothness", &BezierPath::_smoothness);
}

float BezierPath::Length() const { return Samples().back().distance * GetTransform().WorldScale().x; }

Vec3 BezierPath::PointAtDistance(float distance, WrapMode wrap) const {
  return GetTransform().TransformPoint(SampleAt(distance, wrap).point);
}

// The 0 in the fourth component keeps the object's position out of the direction. The quarter turn
// about Z then brings Y to where X was.
Quat BezierPath::RotationAtDistance(float distance, WrapMode wrap) const {
  const Vec3 direction = GetTransform().LocalToWorld() * Vec4(SampleAt(distance, wrap).direction, 0);
  return LookRotation(direction) * AngleAxis(-kQuarterTurn, kForward);
}

// At least one sample is stored even without points, so callers may take the front and back
// unchecked.
const std::vector<BezierPath::Sample>& BezierPath::Samples() const {
  if (!_samples.empty()) return _samples;
  _samples.push_back({0, _points.empty() ? Vec3(0) : _points.front()});
  // Four points make three legs when open and four when closed, the last one leading back to the
  // first point.
  const std::size_t count = _points.size(), legs = count < 2 ? 0 : count - (_closed ? 0 : 1);
  for (std::size_t leg = 0; leg < legs; ++leg) {
    const std::size_t next = (leg + 1) % count;
    const Vec3 from = _points[leg], to = _points[next];
    if (from == to) continue;
    const float reach = glm::distance(from, to) * _smoothness;
    const Vec3 leave = from + HandleAt(leg) * reach, arrive = to - HandleAt(next) * reach;
    for (int i = 1; i <= kSamplesPerLeg; ++i) {
      const Vec3 point = Cubic(from, leave, arrive, to, static_cast<float>(i) / kSamplesPerLeg);
      const Vec3 chord = point - _samples.back().point;
      // A zero chord cannot be normalized and would add no distance.
      if (chord == Vec3(0)) continue;
      _samples.push_back({_samples.back().distance + glm::length(chord), point, glm::normalize(chord)});
    }
  }
  // No chord leads to the first sample. A closed path borrows the direction of its last chord, so
  // that facing does not jump at the seam.
  if (_samples.size() > 1) _samples.front().direction = (_closed ? _samples.back() : _samples[1]).direction;
  return _samples;
}

BezierPath::Sample BezierPath::SampleAt(float distance, WrapMode wrap) const {
  const std::vector<Sample>& samples = Samples();
  const float length = Length();
  // This also covers a path with a single sample, for which the search range below would be
  // invalid.
  if (length <= 0) return samples.front();
  // Wrapping happens in world units. With a scale of 2 and a local length of 10, a looped distance
  // of 25 wraps to 5 of 20, which is 2.5 locally.
  const float local = Wrap(distance, length, wrap) / length * samples.back().distance;
  // The first and last samples are left out of the search, so `next` has a sample before it and
  // never runs past the end, even if rounding does.
  const auto next = std::partition_point(samples.begin() + 1, samples.end() - 1,
                                         [&](const Sample& sample) { return sample.distance < local; });
  const Sample &from = next[-1], &to = *next;
  const float t = InverseLerp(from.distance, to.distance, local);
  return {local, Lerp(from.point, to.point, t), Lerp(from.direction, to.direction, t)};
}

// The handle follows the mean of the directions into and out of the point. At an open end the
// missing neighbour is the point itself, so just the one leg counts.
Vec3 BezierPath::HandleAt(std::size_t index) const {
  const std::size_t count = _points.size();
  const Vec3 point = _points[index];
  const Vec3 before = _closed || index > 0 ? _points[(index + count - 1) % count] : point;
  const Vec3 after = _closed || index + 1 < count ? _points[(index + 1) % count] : point;
  return Normalized(Normalized(point - before) + Normalized(after - point));
}

}  // namespace engine
