#pragma once

#include <iosfwd>
#include <vector>

#include "framework/core/json/json_ptr.h"

namespace Corvana::Libs::JSON {

/// The values 1 to 6 are also the type bytes of the binary form.
enum class JSONNODE_TYPE : std::int32_t { Array = 1, Object, String, Number, NullValue, Boolean, None, Binary };

enum class JSON_TEXTMODE { Compact, Indent };

using JSONMember = std::pair<std::string, JSONNodePtr>;

template <class Item>
class JSONView;

/// One node of a JSON tree; the behaviour here is that of a leaf. Nodes live behind a `JSONPtr`.
///
/// The model is forgiving: a missing member reads as a placeholder, and objects leave out nulls and empty texts.
/// Stored records rely on both. The typed getters are not const because a placeholder's getters create its member.
class JSONNode : public std::enable_shared_from_this<JSONNode> {
 public:
  virtual ~JSONNode() = default;

  /// The root container, or no node for a text without brackets. Accepts loose text; see `JSONParser`.
  static JSONNodePtr Parse(std::string_view aJSON);
  /// Adds the leaf that one token of a text stands for to `ctx`.
  static void ParseElement(JSONNode& ctx, std::string_view token, std::string_view tokenName, bool quoted);
  static std::string Escape(std::string_view aText);

  /// A record's object, any other node itself, a leaf for a text, bool, float, double or signed 32 or 64-bit
  /// integer, and no node for anything else.
  template <class T>
  static JSONNodePtr FromObject(const T& o);

  virtual JSONNODE_TYPE Tag() const = 0;
  bool IsNumber() const { return Tag() == JSONNODE_TYPE::Number; }
  bool IsString() const { return Tag() == JSONNODE_TYPE::String; }
  bool IsBoolean() const { return Tag() == JSONNODE_TYPE::Boolean; }
  bool IsNull() const { return Tag() == JSONNODE_TYPE::NullValue; }
  bool IsArray() const { return Tag() == JSONNODE_TYPE::Array; }
  bool IsObject() const { return Tag() == JSONNODE_TYPE::Object; }
  bool IsBinary() const { return Tag() == JSONNODE_TYPE::Binary; }

  virtual bool Equals(const JSONOperand& other) const;
  virtual std::size_t GetHashCode() const;

  virtual int Count() const { return 0; }
  virtual JSONNodePtr Get(int /*aIndex*/) { return nullptr; }
  virtual JSONNodePtr Get(std::string_view /*aKey*/) { return nullptr; }
  virtual void Set(int /*aIndex*/, JSONNodePtr /*value*/) {}
  virtual void Set(std::string_view /*aKey*/, JSONNodePtr /*value*/) {}
  virtual void Add(std::string_view /*aKey*/, JSONNodePtr /*aItem*/) {}
  virtual void Add(JSONNodePtr aItem) { Add("", std::move(aItem)); }
  /// `Add` that answers this node, so that calls chain.
  virtual JSONNodePtr Accumulate(std::string_view aKey, JSONNodePtr aItem);
  virtual JSONNodePtr SafeAccumulate(std::string_view aKey, JSONNodePtr aItem);
  virtual JSONNodePtr Remove(std::string_view /*aKey*/) { return nullptr; }
  virtual JSONNodePtr Remove(int /*aIndex*/) { return nullptr; }
  template <class T>
  JSONNodePtr Remove(const JSONPtr<T>& aNode) {
    return RemoveNode(aNode);
  }
  virtual JSONView<JSONNodePtr> Children() const;

  virtual std::string Value() const { return {}; }
  virtual void SetValue(std::string_view /*value*/) {}
  std::string Stringified() const { return Value(); }

  virtual double AsDouble();
  virtual void SetAsDouble(double value);
  /// Truncated toward zero and clamped to the type's range; not-a-number gives 0.
  int AsInt();
  std::int64_t AsLong();
  float AsFloat() { return static_cast<float>(AsDouble()); }
  void SetAsInt(int value) { SetAsDouble(value); }
  void SetAsLong(std::int64_t value) { SetAsDouble(static_cast<double>(value)); }
  void SetAsFloat(float value) { SetAsDouble(value); }
  virtual std::string AsString() const { return Value(); }
  void SetAsString(std::string_view value) { SetValue(value); }
  /// Any text other than "false" and the empty one is true, the number 0 included.
  virtual bool AsBool();
  virtual void SetAsBool(bool value);
  virtual JSONArrayPtr AsArray();
  virtual JSONObjectPtr AsObject();

  /// Compact text: the form that is stored and sent.
  virtual std::string ToString() const;
  /// Text with `aIndent` spaces per level.
  std::string ToString(int aIndent) const;
  virtual void WriteToStringBuilder(std::string& stringBuilder, int aIndent, int aIndentInc,
                                    JSON_TEXTMODE aMode) const = 0;

  virtual void Serialize(std::ostream& aWriter) const = 0;
  void SaveToStream(std::ostream& aData) const;
  void SaveToFile(const std::string& aFileName) const;
  std::string SaveToBase64() const;
  static JSONNodePtr Deserialize(std::istream& aReader);
  /// Takes the stream over and closes it.
  static JSONNodePtr LoadFromStream(std::unique_ptr<std::istream> aData);
  static JSONNodePtr LoadFromFile(const std::string& aFileName);
  static JSONNodePtr LoadFromBase64(std::string_view aBase64);

 protected:
  /// One storage position of a container. An object's freed position holds no node.
  struct Slot {
    std::string_view name;
    const JSONNodePtr& node;
  };

  virtual JSONNodePtr RemoveNode(const JSONNodePtr& aNode) { return aNode; }
  virtual std::size_t SlotCount() const { return 0; }
  virtual Slot SlotAt(std::size_t slot) const;

  /// Containers call this at every change, which ends the enumerations in progress.
  void MarkChanged() { ++_version; }
  /// Frees the subtree level by level, where plain destructors would recurse as deep as the document nests.
  void Dismantle();
  /// Hands over the child containers that nothing else holds.
  virtual void SurrenderContainers(std::vector<JSONNodePtr>& /*orphans*/) {}
  static void Surrender(JSONNodePtr& child, std::vector<JSONNodePtr>& orphans);

 private:
  template <class Item>
  friend class JSONView;

  static JSONNodePtr FromNode(const JSONNodePtr& node);
  /// The first used position at or after `slot`. Throws when the container has changed since `version`.
  std::size_t NextUsedSlot(std::size_t slot, std::uint32_t version) const;

  std::uint32_t _version = 0;
};

/// A live view of a container's nodes, names or members. Changing the container fails the enumeration.
template <class Item>
class JSONView {
 public:
  struct End {};

  class Iterator {
   public:
    explicit Iterator(const JSONNode& owner)
        : _owner(&owner), _version(owner._version), _slot(owner.NextUsedSlot(0, _version)) {}

    Item operator*() const {
      const JSONNode::Slot slot = _owner->SlotAt(_owner->NextUsedSlot(_slot, _version));
      if constexpr (std::same_as<Item, JSONMember>) {
        return {std::string(slot.name), slot.node};
      } else if constexpr (std::same_as<Item, std::string>) {
        return std::string(slot.name);
      } else {
        return slot.node;
      }
    }
    void operator++() { _slot = _owner->NextUsedSlot(_slot + 1, _version); }
    bool operator==(End) const { return _slot >= _owner->SlotCount(); }

   private:
    const JSONNode* _owner;
    std::uint32_t _version;
    std::size_t _slot;
  };

  explicit JSONView(const JSONNode& owner) : _owner(owner.shared_from_this()) {}

  Iterator begin() const { return Iterator(*_owner); }
  End end() const { return {}; }

 private:
  std::shared_ptr<const JSONNode> _owner;
};

template <class T>
JSONNodePtr JSONNode::FromObject([[maybe_unused]] const T& o) {
  constexpr bool kIsWideSigned = std::is_signed_v<T> && sizeof(T) >= sizeof(std::int32_t);
  if constexpr (JSONPlainValue<T>) {
    if constexpr (std::is_integral_v<T> && !std::same_as<T, bool> && !kIsWideSigned) {
      return nullptr;
    } else {
      return o;
    }
  } else if constexpr (std::convertible_to<T, JSONNodePtr>) {
    return FromNode(o);
  } else if constexpr (requires { o.has_value(), *o; }) {
    return o ? FromObject(*o) : nullptr;
  } else {
    return nullptr;
  }
}

}  // namespace Corvana::Libs::JSON
