/*
 * Turns a shape part into triangles round the origin, as finely as a tolerance asks. The part's
 * kind picks a routine that joins flat faces, spins a profile round the Y axis or adds a single
 * quad. Normals may have any length at first; a last pass over the geometry normalises them and
 * sets texture coordinates, colour and glow. The routines share the half sizes, which dropping a
 * bevel may shrink, so a bevel must be taken before they are read.
 */
#include "engine/render/geometry/primitives.h"

#include <array>
#include <cmath>
#include <initializer_list>
#include <span>

namespace engine {
namespace {

constexpr float kLargestAutomaticBevel = 0.06f;
constexpr float kAutomaticBevelShare = 0.12f;  ///< Of the shortest side.
constexpr float kLargestBevelShare = 0.49f;
constexpr float kSmallestFeature = 3;  ///< In tolerances. Bevels and parts below it are left out.
constexpr float kShadowInset = 0.67f;  ///< In bevels: takes a sharp corner inside the bevelled one.
// Least half size, so that a part with a size of 0 can still be divided by it.
constexpr float kThinnest = 1e-5f;
constexpr int kFewestSides = 6, kMostSides = 40;

class PrimitiveBuilder {
 public:
  PrimitiveBuilder(const ShapePart& part, Detail detail, Geometry& geometry)
      : _part(part), _detail(detail), _geometry(geometry), _half(glm::max(glm::abs(part.size) * 0.5f, kThinnest)) {}

  void Build() {
    const float longest = 2 * std::max({_half.x, _half.y, _half.z});
    if (longest < kSmallestFeature * _detail.tolerance) return;
    switch (_part.mesh) {
      case Primitive::Box: Box(); break;
      case Primitive::Cylinder: Cylinder(); break;
      case Primitive::Cone: Lathe({{0, -_half.y}, {1, -_half.y}, {0, _half.y}}); break;
      case Primitive::Sphere: Capsule(_half.y); break;
      case Primitive::Capsule: Capsule(std::min({_half.x, _half.y, _half.z})); break;
      case Primitive::Wedge: Wedge(); break;
      case Primitive::Ring: Ring(); break;
      case Primitive::Quad: _geometry.AddQuad({}, {_half.x, 0, 0}, {0, 0, _half.z}, {}); break;
      case Primitive::Disc: Lathe({{1, 0}, {0, 0}}); break;
    }
    for (Vertex& vertex : _geometry.vertices) {
      vertex.normal = glm::normalize(vertex.normal);
      vertex.uv = PlanarUv(vertex.position / _half, vertex.normal) * 0.5f + 0.5f;
      vertex.color = ToColor32(_part.color);
      vertex.glow = _part.glow;
    }
  }

 private:
  /// The bevel to cut: none when it would not show.
  float TakeBevel() {
    const float shortest = 2 * std::min({_half.x, _half.y, _half.z});
    // A unit cube gets min(0.06, 0.12) = 0.06. The 0.49 keeps a requested bevel under half the
    // shortest side, so opposite bevels never meet.
    const float bevel = _part.bevel ? std::min(*_part.bevel, shortest * kLargestBevelShare)
                                    : std::min(kLargestAutomaticBevel, shortest * kAutomaticBevelShare);
    if (bevel >= kSmallestFeature * _detail.tolerance) return bevel;
    // On a corner cut by bevel b, the coordinates sum to 3h - 2b. A sharp corner must therefore
    // move in by at least 2/3 b on each axis to stay within it, which 0.67 just does.
    if (_detail.forShadow) _half -= bevel * kShadowInset;
    return 0;
  }

  // Runs from 1 at the bottom to the part's taper at the top: a taper of 0.5 gives 0.75 at y = 0.
  float TaperAt(float y) const { return glm::mix(1.0f, _part.taper, y / _half.y * 0.5f + 0.5f); }

  int Sides() const {
    if (_part.sides >= 3) return _part.sides;
    const float radius = std::max(_half.x, _half.z);
    // A chord of an n-sided circle strays r(1 - cos(pi / n)) from it; this solves for n. Radius
    // 0.5 and tolerance 0.002 give about 35.1, which the next line rounds to the even 36. The max
    // keeps acos in range when the tolerance exceeds the radius.
    const float sides = kPi / std::acos(std::max(1 - _detail.tolerance / radius, 0.0f));
    return 2 * static_cast<int>(std::clamp<float>(sides + 1, kFewestSides, kMostSides) / 2);
  }

  /// A flat face of a convex solid, its corners in either order.
  void Face(std::initializer_list<Vec3> corners, const Vec3& inside = {}) {
    std::array<Vec3, 4> points{};
    size_t count = 0;
    for (const Vec3& corner : corners) points[count++] = corner * Vec3(TaperAt(corner.y), 1, TaperAt(corner.y));
    const std::span polygon(points.data(), count);
    // The normal follows from the corner order, so reversing the corners turns both normal and
    // winding away from `inside`.
    if (glm::dot(Normal(polygon), polygon[0] - inside) < 0) std::reverse(polygon.begin(), polygon.end());
    Polygon(polygon);
  }

  static Vec3 Normal(std::span<const Vec3> corners) {
    // Crossing the diagonals still gives a normal when two neighbouring corners of a quad
    // coincide, as at a cone's tip. Also works for three corners.
    return glm::cross(corners[2] - corners[0], corners.back() - corners[1]);
  }

  void Polygon(std::span<const Vec3> corners) {
    const Vec3 normal = Normal(corners);
    // A face that taper has shrunk to a point or line has no normal to normalise later.
    if (glm::dot(normal, normal) == 0) return;
    const uint32_t base = _geometry.NextVertex();
    for (const Vec3& corner : corners) _geometry.vertices.push_back({corner, normal});
    for (uint32_t i = 2; i < corners.size(); ++i) Triangle(base, base + i - 1, base + i);
  }

  void Triangle(uint32_t a, uint32_t b, uint32_t c) {
    const auto at = [this](uint32_t index) { return _geometry.vertices[index].position; };
    if (at(a) != at(b) && at(b) != at(c) && at(c) != at(a))
      _geometry.indices.insert(_geometry.indices.end(), {a, b, c});
  }

  void Box() {
    const float bevel = TakeBevel();
    // The corner `signs` of the face across `axis`.
    const auto corner = [&](const Vec3& signs, int axis) {
      // Pulled in by the bevel on two axes but not on `axis`. The same signs with axes 0, 1 and 2
      // thus give the three points of a cut corner.
      Vec3 point = signs * (_half - bevel);
      point[axis] = signs[axis] * _half[axis];
      return point;
    };
    for (int axis = 0; axis < 3; ++axis) {
      const int next = (axis + 1) % 3, last = (axis + 2) % 3;
      const Vec3 a(Mat4(1)[axis]), b(Mat4(1)[next]), c(Mat4(1)[last]);
      for (const Vec3& n : {a, -a}) {
        Face({corner(n - b - c, axis), corner(n + b - c, axis), corner(n + b + c, axis), corner(n - b + c, axis)});
        if (bevel == 0) continue;
        // Pairing each axis only with the next one cuts each of the 12 edges once; the 8 corners
        // are left to axis 0.
        for (const Vec3& edge : {n + b, n - b}) {
          Face({corner(edge - c, axis), corner(edge + c, axis), corner(edge + c, next), corner(edge - c, next)});
          if (axis != 0) continue;
          for (const Vec3& tip : {edge + c, edge - c}) Face({corner(tip, 0), corner(tip, 1), corner(tip, 2)});
        }
      }
    }
  }

  void Wedge() {
    const auto at = [this](float x, float y, float z) { return Vec3(x, y, z) * _half; };
    // The origin would not do: with a taper of 1 it lies on the slope, where the facing test has
    // no clear sign. This point is midway between slope and back at a quarter of the height.
    const Vec3 inside = at(0, -0.5f, 0.25f * _part.taper);
    Face({at(-1, -1, -1), at(1, -1, -1), at(1, -1, 1), at(-1, -1, 1)}, inside);
    Face({at(-1, -1, 1), at(1, -1, 1), at(1, 1, 1), at(-1, 1, 1)}, inside);
    Face({at(-1, -1, -1), at(1, -1, -1), at(1, 1, 1), at(-1, 1, 1)}, inside);
    for (const float x : {-1.0f, 1.0f}) Face({at(x, -1, -1), at(x, -1, 1), at(x, 1, 1)}, inside);
  }

  void Cylinder() {
    const float bevel = TakeBevel(), top = _half.y;
    if (bevel == 0) return Lathe({{0, -top}, {1, -top}, {1, top}, {0, top}});
    // A profile's x is a share of the radius, so the bevel is converted, by the smaller radius.
    const float cap = 1 - bevel / std::min(_half.x, _half.z);
    Lathe({{0, -top}, {cap, -top}, {1, bevel - top}, {1, top - bevel}, {cap, top}, {0, top}});
  }

  void Ring() {
    const float hole = _part.hole, top = _half.y;
    // A profile that runs inwards on the level faces up, so a flat ring is a single upward face.
    if (top <= kThinnest) return Lathe({{1, 0}, {hole, 0}});
    Lathe({{hole, -top}, {1, -top}, {1, top}, {hole, top}, {hole, -top}});
  }

  void Capsule(float capHeight) {
    const int steps = std::max(2, (Sides() + 1) / 4);
    std::vector<Vec2> profile;
    for (int i = 0; i <= steps; ++i) {
      const float angle = kPi / 2 * static_cast<float>(i) / static_cast<float>(steps);
      profile.emplace_back(std::sin(angle), capHeight * (1 - std::cos(angle)) - _half.y);
    }
    // With no straight wall between the domes, the equator point is not repeated: tangentAt would
    // otherwise normalise a step of almost no length.
    for (int i = capHeight < _half.y ? steps : steps - 1; i >= 0; --i) profile.push_back(profile[i] * Vec2(1, -1));
    Lathe(std::move(profile), true);
  }

  /// Spins `profile` (share of the radius, height; from the bottom outwards and up) round the Y axis.
  void Lathe(std::vector<Vec2> profile, bool rounded = false) {
    for (Vec2& point : profile) point.x *= TaperAt(point.y);
    const auto sides = static_cast<uint32_t>(Sides());
    const auto outwards = [sides](uint32_t side) {
      // The half step makes a four-sided shape face along X and Z, with corners at 45 degrees. The
      // remainder makes the last side end on exactly the first one's points.
      const float angle = 2 * kPi * (static_cast<float>(side % sides) + 0.5f) / static_cast<float>(sides);
      return Vec3(std::sin(angle), 1, std::cos(angle));
    };
    const Vec3 radii(_half.x, 1, _half.z);
    const auto place = [&](Vec2 point, uint32_t side) {
      return outwards(side) * radii * Vec3(point.x, point.y, point.x);
    };
    // `along` is the profile's direction, turned a quarter here into a normal. Dividing by the
    // radii keeps it square to the surface when they differ.
    const auto addCircle = [&](Vec2 point, Vec2 along) {
      for (uint32_t side = 0; side < sides; ++side)
        _geometry.vertices.push_back({place(point, side), outwards(side) / radii * Vec3(along.y, -along.x, along.y)});
    };
    const auto tangentAt = [&](size_t i) {
      // Level at both ends, so that the normals at the poles point straight down and up.
      if (i == 0 || i + 1 == profile.size()) return Vec2(i == 0 ? 1 : -1, 0);
      const Vec2 scale(_half.x, 1);
      return (glm::normalize((profile[i + 1] - profile[i]) * scale) +
              glm::normalize((profile[i] - profile[i - 1]) * scale)) /
             scale;
    };

    for (size_t i = 0; i + 1 < profile.size(); ++i) {
      const Vec2 from = profile[i], to = profile[i + 1];
      if (from == to) continue;
      if (_part.sides >= 3) {
        for (uint32_t side = 0; side < sides; ++side)
          Polygon(std::array{place(from, side), place(from, side + 1), place(to, side + 1), place(to, side)});
        continue;
      }
      // Unrounded bands get two circles of their own, which keeps the edges between them hard.
      // Rounded ones reuse the circle before, so `lower` relies on it being the last one added.
      if (!rounded || i == 0) addCircle(from, rounded ? tangentAt(i) : to - from);
      addCircle(to, rounded ? tangentAt(i + 1) : to - from);
      const uint32_t upper = _geometry.NextVertex() - sides, lower = upper - sides;
      for (uint32_t side = 0; side < sides; ++side) {
        const uint32_t next = (side + 1) % sides;
        Triangle(lower + side, lower + next, upper + next);
        Triangle(lower + side, upper + next, upper + side);
      }
    }
  }

  const ShapePart& _part;
  Detail _detail;
  Geometry& _geometry;
  Vec3 _half;
};

}  // namespace

void BuildPrimitive(const ShapePart& part, Detail detail, Geometry& geometry) {
  // Needed first, as Build finishes whatever vertices the geometry holds, and may return without
  // adding any.
  geometry.Clear();
  PrimitiveBuilder(part, detail, geometry).Build();
}

}  // namespace engine
