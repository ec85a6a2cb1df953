/*
 * Turns the text key of a clip's track into a property, and ties that property to a live object so
 * that its value can be read and written as up to four floats. Parse settles the kind, format and
 * component type without any object; PropertyBinding then finds the transform, the component on it
 * and the address of a field. Read and Write switch on the same kinds, so a new kind needs a case
 * in both. The node that the key came from travels with the property, so that a failed binding can
 * still be reported where the key was written.
 */
#include "engine/animation/animated_property.h"

#include <array>
#include <cstring>

#include "engine/base/text.h"
#include "engine/reflect/type_registry.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/rect_transform.h"

namespace engine::animation {
namespace {

using Kind = AnimatedProperty::Kind;
using Format = AnimatedProperty::Format;

struct BuiltIn {
  std::string_view name;
  Kind kind;
  Format format;
};

// Parse looks here before it asks the type registry, so these names win over a component type of
// the same name.
constexpr std::array<BuiltIn, 5> kBuiltIns{{{"position", Kind::Position, Format::Vector3},
                                            {"rotation", Kind::Rotation, Format::Vector3},
                                            {"scale", Kind::Scale, Format::Vector3},
                                            {"size", Kind::Size, Format::Vector2},
                                            {"active", Kind::Active, Format::Flag}}};

// The type must match exactly: an enum, for instance, is not taken for an integer. Fail does not
// return, so no format is needed after it.
Format FormatOf(const Field& field, const Node& source) {
  const std::type_info& id = field.type().Id();
  if (id == typeid(bool)) return Format::Flag;
  if (id == typeid(int)) return Format::Integer;
  if (id == typeid(float)) return Format::Number;
  if (id == typeid(Vec2)) return Format::Vector2;
  if (id == typeid(Vec3)) return Format::Vector3;
  if (id == typeid(Vec4)) return Format::Vector4;
  if (id == typeid(Color)) return Format::Colour;
  source.Fail(fmt::format("{} is a {}, which a clip cannot drive", field.name, field.type().Name()));
}

/// The path's first name may be that of any descendant, so that a joint goes by its name alone.
Ref<Transform> FindBelow(Transform& root, std::string_view path) {
  if (const Ref<Transform> found = root.Find(path)) return found;
  // Goes depth first, so the whole branch of an earlier child is searched before a later child.
  // For "Hand" under Root/Arm/Hand, the root itself finds nothing and the call for Arm does.
  for (Transform* child : root.Children()) {
    if (const Ref<Transform> found = FindBelow(*child, path)) return found;
  }
  return nullptr;
}

// Bit n of `lanes` stands for lane n: 0b101 takes x and z from `value` and keeps y and w of
// `into`.
Vec4 Merge(Vec4 into, Vec4 value, unsigned lanes) {
  for (int lane = 0; lane < 4; ++lane) {
    if (lanes >> lane & 1) into[lane] = value[lane];
  }
  return into;
}

}  // namespace

// The key is split at its last blank, so a path may hold blanks itself: "Left Arm position.xz"
// gives the path "Left Arm", the property "position" and the lanes 0 and 2.
AnimatedProperty AnimatedProperty::Parse(std::string_view key, const Node& source, std::vector<int>& lanes) {
  AnimatedProperty property{.source = source};
  std::string_view name = key;
  if (const std::size_t blank = key.rfind(' '); blank != key.npos) {
    property.path = Trim(key.substr(0, blank));
    name = key.substr(blank + 1);
  }

  const std::vector<std::string_view> words = Split(name, '.');
  // How many words the property's name takes up: one for a built-in, two for Type.field. The word
  // at this index, if there is one, holds the lanes.
  std::size_t used = 1;
  if (const auto builtIn = std::ranges::find(kBuiltIns, words[0], &BuiltIn::name); builtIn != kBuiltIns.end()) {
    property.kind = builtIn->kind;
    property.format = builtIn->format;
  } else {
    property.component = TypeRegistry::Current().Find(words[0]);
    if (property.component && words.size() > 1) property.field = property.component->FindField(words[used++]);
    // One check covers an unknown type, a type without a field name and an unknown field, since
    // each of them leaves `field` null.
    if (!property.field) source.Fail(fmt::format("\"{}\" is no setting of a state, property or Type.field", name));
    // The flag of a behaviour gets a kind of its own so that Write goes through SetEnabled instead
    // of changing the bool in memory.
    property.kind = property.field == TypeOf<Behaviour>().FindField("enabled") ? Kind::Enabled : Kind::Field;
    property.format = FormatOf(*property.field, source);
  }

  const std::string_view letters = std::string_view(property.format == Format::Colour ? "rgba" : "xyzw")
                                       .substr(0, static_cast<std::size_t>(property.LaneCount()));
  lanes.clear();
  for (const char letter : used < words.size() ? words[used] : std::string_view()) {
    // A letter that is not found gives npos, which becomes -1 here and is refused below. The
    // letters were cut to the lane count, so "z" fails on a Vector2.
    lanes.push_back(static_cast<int>(letters.find(letter)));
  }
  if (words.size() > used + 1 || std::ranges::count(lanes, -1) > 0) {
    source.Fail(fmt::format("\"{}\" may only end in letters of \"{}\"", name, letters));
  }
  return property;
}

int AnimatedProperty::LaneCount() const {
  switch (format) {
    case Format::Vector2: return 2;
    case Format::Vector3: return 3;
    case Format::Vector4:
    case Format::Colour: return 4;
    default: return 1;
  }
}

Vec4 AnimatedProperty::ReadValue(const Node& node) const {
  if (format == Format::Flag) return Vec4(node.AsBool() ? 1 : 0);
  if (format == Format::Colour) return ReadAs<Color>(node).ToVec4();
  // A lone number fills every lane: a scale written as 2 means 2, 2, 2.
  if (!node.IsList()) return Vec4(node.AsFloat());
  const int count = static_cast<int>(node.Items().size());
  // Two numbers will do for a position, since that of a rect has only x and y. Whether the target
  // is a rect is not known before binding, so a plain transform gets them too, with z at 0.
  const bool onARect = kind == Kind::Position && count == 2;
  if (count != LaneCount() && !onARect) node.Fail(fmt::format("expected {} numbers", LaneCount()));
  Vec4 value(0);
  for (int lane = 0; lane < count; ++lane) value[lane] = node[static_cast<std::size_t>(lane)].AsFloat();
  return value;
}

PropertyBinding::PropertyBinding(const AnimatedProperty& property, Transform& root) : _property(&property) {
  const Ref<Transform> transform = property.path.empty() ? root : FindBelow(root, property.path);
  if (!transform) property.source.Fail(fmt::format("{} has no {} below it", root.Path(), property.path));
  // A built-in property names no component type, so the transform itself becomes the target.
  _target = property.component ? transform->Owner().GetComponent(*property.component) : Ref<Component>(transform);
  if (!_target) property.source.Fail(fmt::format("{} has no {}", transform->Path(), property.component->Name()));
  if (property.kind == Kind::Size && !transform->AsRect()) property.source.Fail(transform->Path() + " is not a rect");
  if (property.field) _address = property.field->AddressIn(InstanceFor(*property.field, *_target));
  // Has to come last: reading a field needs the address, and reading a size needs the rect that
  // was checked above.
  _rest = Read(*_target);
}

Vec4 PropertyBinding::Read(Component& target) const {
  Transform& transform = target.GetTransform();
  switch (_property->kind) {
    case Kind::Position:
      if (const RectTransform* rect = transform.AsRect()) return {rect->AnchoredPosition(), 0, 0};
      return {transform.LocalPosition(), 0};
    case Kind::Rotation: {
      const Vec3 angles = transform.LocalEulerAngles();
      // Measured from 0 the short way round, so 350 degrees is read as -10 and an additive curve
      // starts from the small angle.
      return {DeltaAngle(0, angles.x), DeltaAngle(0, angles.y), DeltaAngle(0, angles.z), 0};
    }
    case Kind::Scale: return {transform.LocalScale(), 0};
    case Kind::Size: return {transform.AsRect()->SizeDelta(), 0, 0};
    case Kind::Active: return Vec4(target.Owner().ActiveSelf() ? 1 : 0);
    case Kind::Enabled:
    case Kind::Field: break;
  }
  if (_property->format == Format::Flag) return Vec4(*static_cast<const bool*>(_address) ? 1 : 0);
  if (_property->format == Format::Integer) return Vec4(*static_cast<const int*>(_address));
  Vec4 value(0);
  // Relies on vectors and colours being packed floats in lane order. A Vector2 fills x and y and
  // leaves the other lanes at 0.
  std::memcpy(&value.x, _address, sizeof(float) * static_cast<std::size_t>(_property->LaneCount()));
  return value;
}

void PropertyBinding::Write(Vec4 value, unsigned lanes) const {
  Component* target = _target.Get();
  // Must precede any use of `_address`, which points into the target.
  if (!target) return;
  Transform& transform = target->GetTransform();
  // Angles do not survive being read back, so a rotation's other lanes stay at rest; other values' are left to code.
  value = Merge(_property->kind == Kind::Rotation ? _rest : Read(*target), value, lanes);
  // A flag that fades is set for the whole of the fade.
  const bool flag = value.x > 0;
  // The cases that return go through a setter; only Kind::Field goes on to the write into memory.
  switch (_property->kind) {
    case Kind::Position:
      if (RectTransform* rect = transform.AsRect()) return rect->SetAnchoredPosition(value);
      return transform.SetLocalPosition(value);
    case Kind::Rotation: return transform.SetLocalEulerAngles(value);
    case Kind::Scale: return transform.SetLocalScale(value);
    case Kind::Size: return transform.AsRect()->SetSizeDelta(value);
    case Kind::Active: return target->Owner().SetActive(flag);
    case Kind::Enabled: return target->AsBehaviour()->SetEnabled(flag);
    case Kind::Field: break;
  }
  if (_property->format == Format::Flag) {
    *static_cast<bool*>(_address) = flag;
  } else if (_property->format == Format::Integer) {
    *static_cast<int*>(_address) = RoundToInt(value.x);
  } else {
    std::memcpy(_address, &value.x, sizeof(float) * static_cast<std::size_t>(_property->LaneCount()));
  }
  // The field was changed behind the component's back, so it has to be told.
  target->OnFieldsChanged();
}

}  // namespace engine::animation
