#include "framework/core/json/json_leaves.h"

#include "framework/core/json/json_text.h"

namespace Corvana::Libs::JSON {
namespace {

template <class Leaf>
const Leaf* LeafOf(const JSONOperand& operand) {
  const auto* node = std::get_if<const JSONNode*>(&operand);
  return node ? dynamic_cast<const Leaf*>(*node) : nullptr;
}

}  // namespace

std::shared_ptr<JSONNode> detail::MakeString(std::string_view text) { return std::make_shared<JSONString>(text); }

std::shared_ptr<JSONNode> detail::MakeNumber(double number) { return std::make_shared<JSONNumber>(number); }

std::shared_ptr<JSONNode> detail::MakeBool(bool flag) { return std::make_shared<JSONBool>(flag); }

bool JSONString::Equals(const JSONOperand& other) const {
  if (const auto* node = LeafOf<JSONString>(other)) return node->m_Data == m_Data;
  return other == JSONOperand(std::string_view(m_Data));
}

void JSONString::WriteToStringBuilder(std::string& stringBuilder, int, int, JSON_TEXTMODE) const {
  JSONText::AppendQuoted(stringBuilder, m_Data);
}

std::string JSONNumber::Value() const { return JSONText::NumberText(m_Data); }

void JSONNumber::SetValue(std::string_view value) { m_Data = JSONText::ReadNumber(value).value_or(m_Data); }

bool JSONNumber::Equals(const JSONOperand& other) const {
  if (const auto* node = LeafOf<JSONNumber>(other)) return node == this || node->m_Data == m_Data;
  return other == JSONOperand(m_Data);
}

void JSONNumber::WriteToStringBuilder(std::string& stringBuilder, int, int, JSON_TEXTMODE) const {
  JSONText::AppendNumber(stringBuilder, m_Data);
}

std::string JSONBool::Value() const { return std::string(JSONText::BoolText(m_Data)); }

void JSONBool::SetValue(std::string_view value) { m_Data = JSONText::ReadBool(value).value_or(m_Data); }

void JSONBool::WriteToStringBuilder(std::string& stringBuilder, int, int, JSON_TEXTMODE) const {
  stringBuilder += JSONText::BoolText(m_Data);
}

bool JSONNull::Equals(const JSONOperand& other) const { return LeafOf<JSONNull>(other) != nullptr; }

void JSONNull::WriteToStringBuilder(std::string& stringBuilder, int, int, JSON_TEXTMODE) const {
  stringBuilder += Value();
}

}  // namespace Corvana::Libs::JSON
