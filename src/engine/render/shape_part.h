#pragma once

#include <optional>

#include "engine/math/color.h"
#include "engine/reflect/type.h"

namespace engine {

/// Round ones stand along Y. A wedge rises towards +Z. A quad and a disc lie flat and face up.
enum class Primitive { Box, Cylinder, Cone, Sphere, Capsule, Wedge, Ring, Quad, Disc };
void Describe(TypeBuilder<Primitive>& type);

/// A primitive with its size and its place in a model.
struct Solid {
  /// For the classes that derive from this one.
  template <class Builder>
  static void DescribeFields(Builder& type) {
    type.Field("mesh", &Solid::mesh).Field("size", &Solid::size).Field("at", &Solid::at);
    type.Field("rotation", &Solid::rotation).Field("bevel", &Solid::bevel).Field("taper", &Solid::taper);
    type.Field("sides", &Solid::sides).Field("hole", &Solid::hole).Field("glow", &Solid::glow);
    type.Field("mirror", &Solid::mirror);
  }

  Primitive mesh = Primitive::Box;
  Vec3 size{1};
  Vec3 at{0};                  ///< Of its centre.
  Vec3 rotation{0};            ///< Euler degrees, about its centre.
  std::optional<float> bevel;  ///< Of a box or a cylinder. When absent, one that suits the size.
  float taper = 1;             ///< The width of the top over that of the bottom.
  int sides = 0;               ///< Three or more make a round primitive faceted.
  float hole = 0.7f;           ///< A ring's inner radius over its outer one.
  float glow = 0;              ///< 0 is lit by the sun, 1 shows the colour as it is.
  bool mirror = false;         ///< Adds a mirror image across x = 0.

  friend bool operator==(const Solid&, const Solid&) = default;
};

/// One coloured piece of a `Shape`.
struct ShapePart : Solid {
  static void Describe(TypeBuilder<ShapePart>& type);

  Color color;

  friend bool operator==(const ShapePart&, const ShapePart&) = default;
};

}  // namespace engine
