#include "framework/core/json/json_node.h"

#include <cmath>
#include <limits>

#include "engine/base/errors.h"
#include "framework/core/json/json.h"
#include "framework/core/json/json_parser.h"
#include "framework/core/json/json_text.h"

namespace Corvana::Libs::JSON {
namespace {

template <class Integer>
Integer Saturate(double value) {
  using Limits = std::numeric_limits<Integer>;
  if (std::isnan(value)) return 0;
  if (value <= static_cast<double>(Limits::min())) return Limits::min();
  if (value >= static_cast<double>(Limits::max())) return Limits::max();
  return static_cast<Integer>(value);
}

}  // namespace

namespace detail {

bool IsNullLike(const JSONNode* node) {
  if (!node) return true;
  const JSONNODE_TYPE tag = node->Tag();
  return tag == JSONNODE_TYPE::NullValue || tag == JSONNODE_TYPE::None;
}

bool AreEqual(const JSONNode* a, const JSONOperand& b) {
  const auto* node = std::get_if<const JSONNode*>(&b);
  if (node && *node == a) return true;
  if (IsNullLike(a)) return node ? IsNullLike(*node) : std::holds_alternative<std::monostate>(b);
  return a->Equals(b);
}

std::optional<std::string> ToText(const JSONNode* node) {
  if (IsNullLike(node)) return std::nullopt;
  return node->Value();
}

void ThrowAbsentNode() { throw engine::NullReferenceError("The JSON node is absent"); }

}  // namespace detail

JSONNodePtr JSONNode::Parse(std::string_view aJSON) { return JSONParser(aJSON).Run(); }

void JSONNode::ParseElement(JSONNode& ctx, std::string_view token, std::string_view tokenName, bool quoted) {
  if (quoted) return ctx.Add(tokenName, token);
  if (const auto number = JSONText::ReadNumber(token)) return ctx.Add(tokenName, *number);
  if (const auto flag = JSONText::ReadBool(token)) return ctx.Add(tokenName, *flag);
  if (!JSONText::IsWord(token, "null")) ctx.Add(tokenName, token);
}

std::string JSONNode::Escape(std::string_view aText) {
  std::string escaped;
  JSONText::AppendEscaped(escaped, aText);
  return escaped;
}

JSONNodePtr JSONNode::FromNode(const JSONNodePtr& node) {
  if (const auto record = node.As<JSONBasedClass>()) return record->ToJSON();
  return node;
}

bool JSONNode::Equals(const JSONOperand& other) const { return other == JSONOperand(this); }

std::size_t JSONNode::GetHashCode() const { return std::hash<const JSONNode*>()(this); }

JSONNodePtr JSONNode::Accumulate(std::string_view aKey, JSONNodePtr aItem) {
  Add(aKey, std::move(aItem));
  return shared_from_this();
}

JSONNodePtr JSONNode::SafeAccumulate(std::string_view aKey, JSONNodePtr aItem) {
  if (aItem) Accumulate(aKey, std::move(aItem));
  return shared_from_this();
}

JSONView<JSONNodePtr> JSONNode::Children() const { return JSONView<JSONNodePtr>(*this); }

double JSONNode::AsDouble() { return JSONText::ReadNumber(Value()).value_or(0.0); }

void JSONNode::SetAsDouble(double value) { SetValue(JSONText::NumberText(value)); }

int JSONNode::AsInt() { return Saturate<int>(AsDouble()); }

std::int64_t JSONNode::AsLong() { return Saturate<std::int64_t>(AsDouble()); }

bool JSONNode::AsBool() {
  const std::string text = Value();
  return JSONText::ReadBool(text).value_or(!text.empty());
}

void JSONNode::SetAsBool(bool value) { SetValue(JSONText::BoolText(value)); }

JSONArrayPtr JSONNode::AsArray() { return nullptr; }

JSONObjectPtr JSONNode::AsObject() { return nullptr; }

std::string JSONNode::ToString() const {
  std::string text;
  WriteToStringBuilder(text, 0, 0, JSON_TEXTMODE::Compact);
  return text;
}

std::string JSONNode::ToString(int aIndent) const {
  std::string text;
  WriteToStringBuilder(text, 0, aIndent, JSON_TEXTMODE::Indent);
  return text;
}

JSONNode::Slot JSONNode::SlotAt(std::size_t) const {
  throw engine::InvalidOperationError("A JSON leaf has no children");
}

std::size_t JSONNode::NextUsedSlot(std::size_t slot, std::uint32_t version) const {
  if (version != _version) throw engine::InvalidOperationError("A JSON container changed during its enumeration");
  while (slot < SlotCount() && !SlotAt(slot).node.Get()) ++slot;
  return slot;
}

void JSONNode::Dismantle() {
  std::vector<JSONNodePtr> orphans;
  SurrenderContainers(orphans);
  while (!orphans.empty()) {
    const JSONNodePtr orphan = std::move(orphans.back());
    orphans.pop_back();
    orphan->SurrenderContainers(orphans);
  }
}

void JSONNode::Surrender(JSONNodePtr& child, std::vector<JSONNodePtr>& orphans) {
  if (child.IsSoleOwner() && child->SlotCount() > 0) orphans.push_back(std::move(child));
}

}  // namespace Corvana::Libs::JSON
