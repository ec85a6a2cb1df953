/*
 * Gives reflection the names of the primitives and the fields of a part.
 */
#include "engine/render/shape_part.h"

#include "engine/reflect/type_builder.h"

namespace engine {

void Describe(TypeBuilder<Primitive>& type) {
  type.Value("box", Primitive::Box).Value("cylinder", Primitive::Cylinder).Value("cone", Primitive::Cone);
  type.Value("sphere", Primitive::Sphere).Value("capsule", Primitive::Capsule).Value("wedge", Primitive::Wedge);
  type.Value("ring", Primitive::Ring).Value("quad", Primitive::Quad).Value("disc", Primitive::Disc);
}

void ShapePart::Describe(TypeBuilder<ShapePart>& type) {
  // Goes through this type's builder, since `Solid` has no `Describe` of its own.
  DescribeFields(type);
  type.Field("color", &ShapePart::color);
}

}  // namespace engine
