#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace Corvana::Libs::JSON {

class JSONNode;
class JSONArray;
class JSONObject;

/// What a node can be compared with: nothing, another node, or a plain text, number or boolean.
using JSONOperand = std::variant<std::monostate, const JSONNode*, std::string_view, double, bool>;

/// A value that stands for a string, number or boolean node wherever a node is expected.
template <class T>
concept JSONPlainValue = (std::is_arithmetic_v<T> && !std::same_as<T, char>) || std::same_as<T, std::string> ||
                         std::same_as<T, std::string_view> || std::same_as<std::decay_t<const T>, const char*>;

namespace detail {

std::shared_ptr<JSONNode> MakeString(std::string_view text);
std::shared_ptr<JSONNode> MakeNumber(double number);
std::shared_ptr<JSONNode> MakeBool(bool flag);
bool IsNullLike(const JSONNode* node);
bool AreEqual(const JSONNode* a, const JSONOperand& b);
std::optional<std::string> ToText(const JSONNode* node);
[[noreturn]] void ThrowAbsentNode();

}  // namespace detail

/// Shared ownership of a node, or no node at all. Copying the handle never copies the node.
///
///   JSONObjectPtr record = JSONObject::Create();
///   record->Add("keys", 3);
///   if (record["keys"]) total += record["keys"]->AsInt();
template <class T>
class JSONPtr {
 public:
  JSONPtr() = default;
  JSONPtr(std::nullptr_t) {}
  JSONPtr(const JSONPtr&) = default;
  JSONPtr(JSONPtr&&) noexcept = default;

  /// Only named handles can be assigned, so that `object["key"] = value` fails to compile. Use `Set` for that.
  JSONPtr& operator=(const JSONPtr&) & = default;
  JSONPtr& operator=(JSONPtr&&) & noexcept = default;

  template <class U>
  requires std::convertible_to<U*, T*> JSONPtr(std::shared_ptr<U> node) : _node(std::move(node)) {}

  template <class U>
  requires std::convertible_to<U*, T*> JSONPtr(JSONPtr<U> other) : _node(std::move(other._node)) {}

  /// A new string, number or boolean node.
  template <JSONPlainValue V>
  requires std::same_as<T, JSONNode> JSONPtr(const V& value) {
    if constexpr (std::same_as<V, bool>) {
      _node = detail::MakeBool(value);
    } else if constexpr (std::is_arithmetic_v<V>) {
      _node = detail::MakeNumber(static_cast<double>(value));
    } else {
      _node = detail::MakeString(value);
    }
  }

  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!_node) detail::ThrowAbsentNode();
    return *_node;
  }
  JSONPtr<JSONNode> operator[](int aIndex) const { return (*this)->Get(aIndex); }
  JSONPtr<JSONNode> operator[](std::string_view aKey) const { return (*this)->Get(aKey); }

  T* Get() const { return _node.get(); }
  bool IsSoleOwner() const { return _node.use_count() == 1; }

  /// The same node when it is a `U`, else no node.
  template <class U>
  JSONPtr<U> As() const {
    return std::dynamic_pointer_cast<U>(_node);
  }

  /// Presence, not truth: false for no node, a null and a placeholder (the "null-like" nodes).
  explicit operator bool() const { return !detail::IsNullLike(_node.get()); }

  /// Unlike the `As...` getters, these conversions accept a null-like node and never create a missing member.
  std::optional<std::string> ToText() const { return detail::ToText(_node.get()); }
  double ToDouble() const { return *this ? _node->AsDouble() : 0.0; }
  float ToFloat() const { return *this ? _node->AsFloat() : 0.0f; }
  int ToInt() const { return *this ? _node->AsInt() : 0; }
  std::int64_t ToLong() const { return *this ? _node->AsLong() : 0; }
  bool ToBool() const { return *this && _node->AsBool(); }

  /// Equal when both are one node or both are null-like; otherwise as the left node's `Equals` says.
  template <class U>
  bool operator==(const JSONPtr<U>& other) const {
    const JSONNode* node = other.Get();
    return detail::AreEqual(_node.get(), node ? JSONOperand(node) : JSONOperand());
  }
  bool operator==(std::nullptr_t) const { return !*this; }
  template <JSONPlainValue V>
  bool operator==(const V& value) const {
    if constexpr (std::same_as<V, bool>) {
      return detail::AreEqual(_node.get(), value);
    } else if constexpr (std::is_arithmetic_v<V>) {
      return detail::AreEqual(_node.get(), static_cast<double>(value));
    } else {
      return detail::AreEqual(_node.get(), std::string_view(value));
    }
  }

 private:
  template <class U>
  friend class JSONPtr;

  std::shared_ptr<T> _node;
};

using JSONNodePtr = JSONPtr<JSONNode>;
using JSONArrayPtr = JSONPtr<JSONArray>;
using JSONObjectPtr = JSONPtr<JSONObject>;

/// Makes a node or a record of any kind.
template <class T, class... Args>
JSONPtr<T> MakeNode(Args&&... args) {
  return std::make_shared<T>(std::forward<Args>(args)...);
}

}  // namespace Corvana::Libs::JSON
