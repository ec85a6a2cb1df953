/*
 * Turns nodes into C++ values and back, and changes them. A scalar is a kind and its text, which
 * the number readers parse anew at each call. The members of a list or a map sit in one `Children`
 * that copies of the node share, so each method that changes members first goes through `Own`,
 * which splits off a private copy when needed. Reading methods hand out references into that
 * shared storage. Errors end in `Fail`, which puts the node's origin before the message.
 */
#include "engine/reflect/node.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>

#include "engine/base/errors.h"
#include "engine/base/text.h"

namespace engine {

// A list fills only `items` and a map only `entries`.
struct Node::Children {
  std::vector<Node> items;
  std::vector<Entry> entries;
};

namespace {

[[noreturn]] void FailExpecting(const Node& node, std::string_view expected) {
  // `IsScalar` must be asked first: `AsText` on a list would come back here and recurse without
  // end.
  const std::string found = node.IsScalar() ? fmt::format("\"{}\"", node.AsText())
                            : node.IsNull() ? "nothing"
                            : node.IsList() ? "a list"
                                            : "a map";
  node.Fail(fmt::format("expected {}, found {}", expected, found));
}

}  // namespace

Node Node::List(std::vector<Node> items) {
  Node node;
  node.Own(Kind::List).items = std::move(items);
  return node;
}

Node Node::Map(std::vector<Entry> entries) {
  Node node;
  node.Own(Kind::Map).entries = std::move(entries);
  return node;
}

Node Node::Plain(std::string text) {
  // These three forms give a node without any text, so a scalar meant as the word null must not
  // come through here.
  if (text.empty() || text == "null" || text == "~") return {};
  Node node(std::move(text));
  if (node._text == "true" || node._text == "false") {
    // Only the kind changes. The text stays as written, so "1.50" is a number that `AsText` still
    // gives as "1.50".
    node._kind = Kind::Bool;
  } else if (const auto number = ParseNumber<double>(node._text); number && std::isfinite(*number)) {
    node._kind = Kind::Number;
  }
  return node;
}

std::string Node::Format(float value) { return fmt::format("{}", value); }
std::string Node::Format(double value) { return fmt::format("{}", value); }

const std::string& Node::AsText() const {
  if (!IsScalar()) FailExpecting(*this, "a text");
  return _text;
}

bool Node::AsBool() const {
  // Goes by the text, not the kind, so a quoted "true" is accepted too.
  if (_text != "true" && _text != "false") FailExpecting(*this, "true or false");
  return _text == "true";
}

std::int64_t Node::AsLong() const {
  if (const auto integer = ParseNumber<std::int64_t>(_text)) return *integer;
  const auto real = ParseNumber<double>(_text);
  // Takes whole numbers written as reals, such as "3.0". Past 2^53 a double no longer holds every
  // integer, so larger ones pass only if they parse as 64-bit integers above. A NaN differs from
  // itself and fails the second test; an infinity fails the third.
  if (!real || *real != std::trunc(*real) || std::abs(*real) > 0x1p53) FailExpecting(*this, "a whole number");
  return static_cast<std::int64_t>(*real);
}

int Node::AsInt() const {
  const std::int64_t value = AsLong();
  if (!std::in_range<int>(value)) FailExpecting(*this, "a 32-bit number");
  return static_cast<int>(value);
}

double Node::AsDouble() const {
  const auto real = ParseNumber<double>(_text);
  if (!real) FailExpecting(*this, "a number");
  return *real;
}

const std::vector<Node>& Node::Items() const {
  // Static, because the caller gets a reference that must outlive the call.
  static const std::vector<Node> kNone;
  if (!IsList() && !IsNull()) FailExpecting(*this, "a list");
  return _children ? _children->items : kNone;
}

const std::vector<Node::Entry>& Node::Entries() const {
  static const std::vector<Entry> kNone;
  if (!IsMap() && !IsNull()) FailExpecting(*this, "a map");
  return _children ? _children->entries : kNone;
}

const Node* Node::Find(std::string_view key) const {
  if (!IsMap()) return nullptr;
  for (const Entry& entry : _children->entries) {
    if (entry.first == key) return &entry.second;
  }
  return nullptr;
}

const Node& Node::operator[](std::string_view key) const {
  const Node* member = Find(key);
  if (!member) Fail(fmt::format("\"{}\" is missing", key));
  return *member;
}

const Node& Node::operator[](std::size_t index) const {
  // `Items` throws for anything but a list or null. A null node has no items, so index 0 asks for
  // "1 items or more".
  if (index >= Items().size()) Fail(fmt::format("expected a list of {} items or more", index + 1));
  return Items()[index];
}

// Makes the node a `kind` with members that no other node shares. A null node becomes that kind;
// any other kind throws.
Node::Children& Node::Own(Kind kind) {
  if (_kind != kind && !IsNull()) FailExpecting(*this, kind == Kind::List ? "a list" : "a map");
  _kind = kind;
  if (!_children) {
    _children = std::make_shared<Children>();
  } else if (_children.use_count() > 1) {
    // Copies one level only: nested lists and maps stay shared until they are changed themselves.
    // The other holders keep the old members.
    _children = std::make_shared<Children>(*_children);
  }
  return *_children;
}

void Node::Append(Node item) { Own(Kind::List).items.push_back(std::move(item)); }

void Node::Reserve(std::size_t members) {
  // A null node becomes an empty list here, and `Set` on it would then throw. Start from `Map()`
  // to reserve entries.
  Children& children = Own(_kind == Kind::Map ? Kind::Map : Kind::List);
  if (_kind == Kind::Map) {
    children.entries.reserve(members);
  } else {
    children.items.reserve(members);
  }
}

void Node::Set(std::string_view key, Node value) {
  std::vector<Entry>& entries = Own(Kind::Map).entries;
  for (Entry& entry : entries) {
    if (entry.first == key) {
      entry.second = std::move(value);
      return;
    }
  }
  // May move the entries, so pointers from an earlier `Find` do not survive it.
  entries.emplace_back(key, std::move(value));
}

void Node::Erase(std::string_view key) {
  // Looking first keeps a missing key from copying shared members, or from turning a null node
  // into a map.
  if (Find(key)) std::erase_if(Own(Kind::Map).entries, [key](const Entry& entry) { return entry.first == key; });
}

Node& Node::SetOrigin(Origin origin) {
  _origin = std::move(origin);
  return *this;
}

void Node::Fail(std::string_view message) const {
  if (!_origin.file) throw DataError(std::string(message));
  throw DataError(fmt::format("{}:{}: {}", *_origin.file, _origin.line, message));
}

}  // namespace engine
