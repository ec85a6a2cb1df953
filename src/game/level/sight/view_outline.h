#pragma once

#include <cmath>
#include <vector>

#include "engine/math/math.h"

namespace engine {
class Transform;
}  // namespace engine

namespace Ostrel {

/// Traces the outline of what can be seen from a point, for sight cones and the fog alike: a fan of rays, refined
/// wherever two neighbours land on different surfaces. `cast` takes an angle in degrees and gives a `Ray`.
namespace ViewOutline {

/// Where one ray of a fan ends.
struct Ray {
  bool hit = false;
  engine::Vec3 point{};  ///< World space.
  float distance = 0.0f;
  float angle = 0.0f;  ///< Degrees.
};

/// The nearest points found on either side of a corner; (0, 0, 0) where none was.
struct Edge {
  engine::Vec3 pointA{};
  engine::Vec3 pointB{};
};

/// How hard to look for corners.
struct Refinement {
  int iterations;
  float threshold;  ///< Two hits further apart than this lie on different surfaces.
};

inline bool OnSameSurface(const Ray& a, const Ray& b, float threshold) {
  return a.hit == b.hit && std::abs(a.distance - b.distance) <= threshold;
}

template <class Cast>
Edge FindEdge(const Ray& min, const Ray& max, Refinement refinement, const Cast& cast) {
  Edge edge;
  float minAngle = min.angle;
  float maxAngle = max.angle;
  for (int i = 0; i < refinement.iterations; ++i) {
    const Ray ray = cast((minAngle + maxAngle) / 2.0f);
    const bool nearSide = OnSameSurface(min, ray, refinement.threshold);
    (nearSide ? minAngle : maxAngle) = ray.angle;
    (nearSide ? edge.pointA : edge.pointB) = ray.point;
  }
  return edge;
}

/// Appends the outline's points, from left to right.
template <class Cast>
void Trace(float firstAngle, float step, int rays, Refinement refinement, const Cast& cast,
           std::vector<engine::Vec3>& points) {
  Ray previous;
  for (int i = 0; i < rays; ++i) {
    const Ray ray = cast(firstAngle + step * static_cast<float>(i));
    if (i > 0 && !OnSameSurface(previous, ray, refinement.threshold)) {
      const Edge edge = FindEdge(previous, ray, refinement, cast);
      if (edge.pointA != engine::Vec3{}) points.push_back(edge.pointA);
      if (edge.pointB != engine::Vec3{}) points.push_back(edge.pointB);
    }
    points.push_back(ray.point);
    previous = ray;
  }
}

/// Turns world `vertices`, of which the first is the centre, into a fan in the space of `origin`.
void MakeFan(const engine::Transform& origin, std::vector<engine::Vec3>& vertices, std::vector<int>& triangles);

}  // namespace ViewOutline

}  // namespace Ostrel
