/*
 * Converts between data nodes and the engine's basic values, such as vectors, rotations, colours
 * and bounded integers. The `Codec` templates pick an overload of `ReadBuiltIn` or `WriteBuiltIn`
 * by the value's type. A value that doesn't fit is reported through `Fail` on the node it came
 * from. The table of colour names is the one piece of shared state, and has to be set before a
 * colour is read by name.
 */
#include "engine/reflect/codec.h"

#include <fmt/format.h>

#include "engine/base/global.h"
#include "engine/base/text.h"

namespace engine {
namespace {

struct ColorNames {
  // Borrowed, not copied: the map must outlive every read of a named colour. While this is null,
  // no name is known.
  const OrderedMap<std::string, Color>* names = nullptr;
};

}  // namespace

void SetColorNames(const OrderedMap<std::string, Color>& names) { Global<ColorNames>().names = &names; }

namespace detail {
namespace {

/// A list of the components, or one number for all of them.
template <int N>
glm::vec<N, float> ReadVector(const Node& node) {
  if (node.IsScalar()) return glm::vec<N, float>(node.AsFloat());
  if (node.Items().size() != N) node.Fail(fmt::format("expected {} numbers", N));
  glm::vec<N, float> vector;
  for (int i = 0; i < N; ++i) vector[i] = node.Items()[i].AsFloat();
  return vector;
}

Color ReadColorText(const Node& node) {
  const std::vector<std::string_view> words = Split(node.AsText(), ' ');
  // Digits are tried before names, so a name that also reads as hex digits is never looked up.
  std::optional<Color> color = Color::FromHex(words[0]);
  if (!color) {
    const OrderedMap<std::string, Color>* named = Global<ColorNames>().names;
    if (!named || !named->contains(words[0])) node.Fail(fmt::format("unknown colour \"{}\"", words[0]));
    color = named->at(words[0]);
  }
  // A lone word keeps the colour's own alpha, while `red 0.5` takes the named colour and replaces
  // its alpha with 0.5.
  if (words.size() == 1) return *color;
  const auto alpha = ParseNumber<float>(words[1]);
  if (!alpha || words.size() > 2) node.Fail("expected a colour and an alpha");
  return color->WithAlpha(*alpha);
}

}  // namespace

void ReadBuiltIn(bool& value, const Node& node) { value = node.AsBool(); }
void ReadBuiltIn(float& value, const Node& node) { value = node.AsFloat(); }
void ReadBuiltIn(double& value, const Node& node) { value = node.AsDouble(); }
void ReadBuiltIn(std::string& value, const Node& node) { value = node.IsNull() ? "" : node.AsText(); }
void ReadBuiltIn(Vec2& value, const Node& node) { value = ReadVector<2>(node); }
void ReadBuiltIn(Vec3& value, const Node& node) { value = ReadVector<3>(node); }
void ReadBuiltIn(Vec4& value, const Node& node) { value = ReadVector<4>(node); }
// A rotation stands in the data as three Euler angles. Writing one back may give other angles for
// the same rotation.
void ReadBuiltIn(Quat& value, const Node& node) { value = Euler(ReadVector<3>(node)); }
void ReadBuiltIn(Node& value, const Node& node) { value = node; }

void ReadBuiltIn(Color& value, const Node& node) {
  // Where # starts a comment, as in YAML, an unquoted `#ff0000` leaves the value null, hence the
  // hint about quotes.
  if (node.IsNull()) node.Fail("expected a colour; one that starts with # needs quotes");
  if (node.IsScalar()) {
    value = ReadColorText(node);
  } else {
    // Three numbers get an alpha of 1, so [1, 0, 0] is opaque. A list of any other length goes to
    // the reader of four, which refuses it unless it has four.
    value = Color::FromVec4(node.Items().size() == 3 ? Vec4(ReadVector<3>(node), 1) : ReadVector<4>(node));
  }
}

void ReadBuiltIn(Rect& value, const Node& node) {
  const Vec4 numbers = ReadVector<4>(node);
  value = {numbers.x, numbers.y, numbers.z, numbers.w};
}

Node WriteBuiltIn(Vec2 value) { return Node::List({value.x, value.y}); }
Node WriteBuiltIn(Vec3 value) { return Node::List({value.x, value.y, value.z}); }
Node WriteBuiltIn(Vec4 value) { return Node::List({value.x, value.y, value.z, value.w}); }
Node WriteBuiltIn(Quat value) { return WriteBuiltIn(EulerAngles(value)); }
Node WriteBuiltIn(Color value) { return WriteBuiltIn(value.ToVec4()); }
Node WriteBuiltIn(Rect value) { return Node::List({value.x, value.y, value.width, value.height}); }

std::int64_t ReadInteger(const Node& node, std::int64_t min, std::uint64_t max) {
  const std::int64_t value = node.AsLong();
  // `max` is unsigned so that one function serves all integer types, up to the 64-bit unsigned. A
  // plain `>` would turn a value of -5 into a huge unsigned number and refuse it even for a signed
  // type; `std::cmp_greater` compares the true values.
  if (value < min || std::cmp_greater(value, max)) node.Fail(fmt::format("{} is outside {}..{}", value, min, max));
  return value;
}

std::int64_t ReadEnumerator(const Type& type, const Node& node) {
  // A number is taken without a look at the enumerators, so the result may be a value that has no
  // name.
  if (node.IsNumber()) return node.AsLong();
  for (const Type::Enumerator& enumerator : type.Enumerators()) {
    if (enumerator.name == node.AsText()) return enumerator.value;
  }
  node.Fail(fmt::format("{} has no value \"{}\"", type.Name(), node.AsText()));
}

}  // namespace detail
}  // namespace engine
