#pragma once

#include <concepts>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/ordered_map.h"
#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/reflect/type.h"

namespace engine {

/// How a kind of value is read from a node, written to one, and remapped in a copy. A class needs no specialisation:
/// it either describes its fields, or has `void Read(const Node&, const ReadContext&)` and `Node Write() const`, and,
/// if it then holds handles into a scene, `void Remap(const CopyMap&)`.
template <class T>
struct Codec {};

/// Reads a `T` from a node.
template <class T>
T ReadAs(const Node& node, const ReadContext& context = {}) {
  T value{};
  TypeOf<T>().Read(&value, node, context);
  return value;
}

template <class T>
Node ToNode(const T& value) {
  return TypeOf<T>().Write(&value);
}

/// A value as compact JSON text.
template <class T>
std::string ToJson(const T& value) {
  return WriteJson(ToNode(value));
}

/// The inverse of `ToJson`. Skips unknown members, and throws `DataError` when the text is not a `T`.
template <class T>
T FromJson(std::string_view text) {
  return ReadAs<T>(ParseJson(text), {.lenient = true});
}

/// The names that a colour in a data file may give instead of its digits: the project's, which the engine hands over as
/// it starts and keeps for as long as it runs.
void SetColorNames(const OrderedMap<std::string, Color>& names);

namespace detail {

void ReadBuiltIn(bool& value, const Node& node);
void ReadBuiltIn(float& value, const Node& node);
void ReadBuiltIn(double& value, const Node& node);
void ReadBuiltIn(std::string& value, const Node& node);
void ReadBuiltIn(Vec2& value, const Node& node);
void ReadBuiltIn(Vec3& value, const Node& node);
void ReadBuiltIn(Vec4& value, const Node& node);
void ReadBuiltIn(Quat& value, const Node& node);
void ReadBuiltIn(Color& value, const Node& node);
void ReadBuiltIn(Rect& value, const Node& node);
void ReadBuiltIn(Node& value, const Node& node);
Node WriteBuiltIn(Vec2 value);
Node WriteBuiltIn(Vec3 value);
Node WriteBuiltIn(Vec4 value);
Node WriteBuiltIn(Quat value);
Node WriteBuiltIn(Color value);
Node WriteBuiltIn(Rect value);
std::int64_t ReadInteger(const Node& node, std::int64_t min, std::uint64_t max);
std::int64_t ReadEnumerator(const Type& type, const Node& node);
RefBase ReadRef(const Type& target, const Node& node, const ReadContext& context);
Node WriteRef(const void* ref);
void RemapRef(void* ref, const CopyMap& copies);

}  // namespace detail

template <class T>
requires requires(T& value, const Node& node) { detail::ReadBuiltIn(value, node); }
struct Codec<T> {
  static constexpr Type::Kind kKind = std::is_same_v<T, bool>          ? Type::Kind::Bool
                                      : std::is_floating_point_v<T>    ? Type::Kind::Real
                                      : std::is_same_v<T, std::string> ? Type::Kind::Text
                                                                       : Type::Kind::Custom;
  static void Read(T& value, const Node& node, const ReadContext&) { detail::ReadBuiltIn(value, node); }
  static Node Write(const T& value) {
    if constexpr (std::is_convertible_v<T, Node>) {
      return value;
    } else {
      return detail::WriteBuiltIn(value);
    }
  }
};

template <class T>
requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) struct Codec<T> {
  static constexpr Type::Kind kKind = Type::Kind::Integer;
  static void Read(T& value, const Node& node, const ReadContext&) {
    value = static_cast<T>(detail::ReadInteger(node, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
  }
  static Node Write(T value) { return value; }
};

/// A number, or a name from the enumeration's description.
template <class T>
requires std::is_enum_v<T>
struct Codec<T> {
  static constexpr Type::Kind kKind = Type::Kind::Enum;
  static void Read(T& value, const Node& node, const ReadContext&) {
    value = static_cast<T>(detail::ReadEnumerator(TypeOf<T>(), node));
  }
  static Node Write(T value) { return static_cast<std::int64_t>(value); }
};

template <class T>
requires requires(T& value, const Node& node, const ReadContext& context) { value.Read(node, context); }
struct Codec<T> {
  static constexpr Type::Kind kKind = Type::Kind::Custom;
  static void Read(T& value, const Node& node, const ReadContext& context) { value.Read(node, context); }
  static Node Write(const T& value) {
    if constexpr (requires { value.Write(); }) return value.Write();
    return {};
  }
  static void Remap(T& value, const CopyMap& copies) {
    if constexpr (requires { value.Remap(copies); }) value.Remap(copies);
  }
};

template <class T>
struct Codec<Ref<T>> {
  using Element = T;
  static constexpr Type::Kind kKind = Type::Kind::Ref;
  static void Read(RefBase& ref, const Node& node, const ReadContext& context) {
    ref = detail::ReadRef(TypeOf<T>(), node, context);
  }
  static Node Write(const RefBase& ref) { return detail::WriteRef(&ref); }
  static void Remap(RefBase& ref, const CopyMap& copies) { detail::RemapRef(&ref, copies); }
};

template <class T>
struct Codec<std::vector<T>> {
  using Element = T;
  static constexpr Type::Kind kKind = Type::Kind::List;
  static void Read(std::vector<T>& list, const Node& node, const ReadContext& context) {
    list.clear();
    for (const Node& item : node.Items()) list.push_back(ReadAs<T>(item, context));
  }
  static Node Write(const std::vector<T>& list) {
    Node node = Node::List();
    for (const T& item : list) node.Append(ToNode(item));
    return node;
  }
  static void Remap(std::vector<T>& list, const CopyMap& copies) {
    if constexpr (std::is_class_v<T>) {
      for (T& item : list) TypeOf<T>().Remap(&item, copies);
    }
  }
};

template <class T>
struct Codec<std::optional<T>> {
  using Element = T;
  static constexpr Type::Kind kKind = Type::Kind::Optional;
  static void Read(std::optional<T>& value, const Node& node, const ReadContext& context) {
    value.reset();
    if (!node.IsNull()) value = ReadAs<T>(node, context);
  }
  static Node Write(const std::optional<T>& value) { return value ? ToNode(*value) : Node(); }
  static void Remap(std::optional<T>& value, const CopyMap& copies) {
    if (value) TypeOf<T>().Remap(&*value, copies);
  }
};

/// A map when its keys are scalars, and otherwise a list of [key, value] pairs.
template <class Key, class T>
struct Codec<OrderedMap<Key, T>> {
  using Element = T;
  static constexpr Type::Kind kKind = Type::Kind::Map;
  static void Read(OrderedMap<Key, T>& map, const Node& node, const ReadContext& context) {
    map.clear();
    if (node.IsList()) {
      for (const Node& pair : node.Items()) {
        map.insert_or_assign(ReadAs<Key>(pair[0], context), ReadAs<T>(pair[1], context));
      }
      return;
    }
    for (const auto& [text, item] : node.Entries()) {
      Node key = std::is_same_v<Key, std::string> ? Node(text) : Node::Plain(text);
      map.insert_or_assign(ReadAs<Key>(key.SetOrigin(item.GetOrigin()), context), ReadAs<T>(item, context));
    }
  }
  static Node Write(const OrderedMap<Key, T>& map) {
    constexpr bool kScalarKeys = !std::is_class_v<Key> || std::is_same_v<Key, std::string>;
    Node node = kScalarKeys ? Node::Map() : Node::List();
    for (const auto& [key, item] : map) {
      if constexpr (kScalarKeys) {
        node.Set(ToNode(key).AsText(), ToNode(item));
      } else {
        node.Append(Node::List({ToNode(key), ToNode(item)}));
      }
    }
    return node;
  }
  static void Remap(OrderedMap<Key, T>& map, const CopyMap& copies) {
    for (auto& [key, item] : map) {
      TypeOf<Key>().Remap(&key, copies);
      TypeOf<T>().Remap(&item, copies);
    }
  }
};

}  // namespace engine
