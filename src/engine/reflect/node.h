#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

/// A tree of plain data: what a YAML file or a JSON text holds, and the form in which the registry reads and writes
/// values. Copies share their children until one of them is changed. Reading a node as what it is not throws
/// `DataError` with its file and line.
class Node {
 public:
  enum class Kind : std::uint8_t { Null, Bool, Number, Text, List, Map };
  using Entry = std::pair<std::string, Node>;

  /// Where a node was written. `file` is null for one that no file holds.
  struct Origin {
    std::shared_ptr<const std::string> file;
    int line = 0;
  };

  Node() = default;
  Node(std::string text) : _kind(Kind::Text), _text(std::move(text)) {}
  Node(std::string_view text) : Node(std::string(text)) {}
  Node(const char* text) : Node(std::string(text)) {}
  template <class T>
  requires std::is_arithmetic_v<T> Node(T value) : _kind(std::is_same_v<T, bool> ? Kind::Bool : Kind::Number) {
    if constexpr (std::is_same_v<T, bool>) {
      _text = value ? "true" : "false";
    } else if constexpr (std::is_integral_v<T>) {
      _text = std::to_string(value);
    } else {
      _text = Format(value);
    }
  }

  static Node List(std::vector<Node> items = {});
  static Node Map(std::vector<Entry> entries = {});

  /// An unquoted YAML scalar: null, a bool or a number if it reads as one, and otherwise text.
  static Node Plain(std::string text);

  Kind GetKind() const { return _kind; }
  bool IsNull() const { return _kind == Kind::Null; }
  bool IsNumber() const { return _kind == Kind::Number; }
  bool IsText() const { return _kind == Kind::Text; }
  bool IsScalar() const { return _kind == Kind::Bool || IsNumber() || IsText(); }
  bool IsList() const { return _kind == Kind::List; }
  bool IsMap() const { return _kind == Kind::Map; }

  /// Any scalar, as it was written.
  const std::string& AsText() const;
  bool AsBool() const;
  std::int64_t AsLong() const;
  int AsInt() const;
  double AsDouble() const;
  float AsFloat() const { return static_cast<float>(AsDouble()); }

  /// A null node counts as an empty list or map.
  const std::vector<Node>& Items() const;
  const std::vector<Entry>& Entries() const;

  /// The member of a map, or null.
  const Node* Find(std::string_view key) const;

  /// The member of a map or the item of a list, which must exist.
  const Node& operator[](std::string_view key) const;
  const Node& operator[](std::size_t index) const;

  void Append(Node item);
  /// Room for so many items or entries, by the kind that the node has.
  void Reserve(std::size_t members);

  /// A key that is present keeps its place.
  void Set(std::string_view key, Node value);
  void Erase(std::string_view key);

  /// The members that copies of a list or map share until one of them changes: the same for an alias and its anchor.
  /// Null for a scalar.
  const void* Members() const { return _children.get(); }

  const Origin& GetOrigin() const { return _origin; }
  Node& SetOrigin(Origin origin);

  /// Throws `DataError`: "file:line: message".
  [[noreturn]] void Fail(std::string_view message) const;

 private:
  struct Children;

  static std::string Format(float value);
  static std::string Format(double value);
  Children& Own(Kind kind);

  Kind _kind = Kind::Null;
  std::string _text;
  std::shared_ptr<Children> _children;
  Origin _origin;
};

/// What data may stand for, counted as if nothing were shared: values (each scalar, list, map and key), bytes of text,
/// and lists and maps nested in each other. Sharing keeps an alias cheap while a file is parsed, but expanding, merging
/// and building copy it, so a few hundred bytes of anchors that name anchors, of repeats in repeats or of bases made
/// with arguments of their own would stand for billions of values. A file is held to these as it is parsed, and a load,
/// with every file, base, repeat and parameter that it brings in, once more as it is expanded. The nesting also bounds
/// every walk of the data, which recurses, so that no file can take it past the stack.
inline constexpr std::size_t kMostValues = 1'000'000;
inline constexpr std::size_t kMostTextBytes = 16 << 20;
inline constexpr std::size_t kDeepestNesting = 200;

/// Both throw `DataError` for malformed text; a YAML file past `kMostValues`,
/// `kMostTextBytes` or `kDeepestNesting`, with its aliases expanded, is one.
Node ParseYaml(std::string_view text, std::string_view fileName);
Node ParseJson(std::string_view text);

/// Compact, with members in their order.
std::string WriteJson(const Node& node);

}  // namespace engine
