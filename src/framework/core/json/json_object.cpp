#include "framework/core/json/json_object.h"

#include "framework/core/json/json_lazy_creator.h"
#include "framework/core/json/json_leaves.h"
#include "framework/core/json/json_text.h"
#include "framework/core/json/nesting_guard.h"

namespace Corvana::Libs::JSON {

JSONObjectPtr JSONObject::AsObject() { return std::static_pointer_cast<JSONObject>(shared_from_this()); }

JSONNodePtr JSONObject::Get(int aIndex) {
  const std::size_t slot = m_Dict.FindNth(aIndex);
  return slot == JSONMemberMap::kNoSlot ? nullptr : m_Dict.NodeAt(slot);
}

JSONNodePtr JSONObject::Get(std::string_view aKey) {
  const std::size_t slot = m_Dict.Find(aKey);
  if (slot == JSONMemberMap::kNoSlot) return MakeNode<JSONLazyCreator>(shared_from_this(), std::string(aKey));
  return m_Dict.NodeAt(slot);
}

void JSONObject::Set(int aIndex, JSONNodePtr value) {
  const std::size_t slot = m_Dict.FindNth(aIndex);
  if (slot == JSONMemberMap::kNoSlot || !value) return;
  m_Dict.NodeAt(slot) = std::move(value);
  MarkChanged();
}

void JSONObject::Set(std::string_view aKey, JSONNodePtr value) {
  if (!value) return;
  m_Dict.Store(aKey, std::move(value));
  MarkChanged();
}

void JSONObject::Add(std::string_view aKey, JSONNodePtr aItem) {
  if (!aItem || aKey.empty()) return;
  if (aItem->IsString() && static_cast<const JSONString&>(*aItem).Text().empty()) return;
  Set(aKey, std::move(aItem));
}

void JSONObject::AddStringified(std::string_view aKey, const JSONNodePtr& aItem) {
  if (aItem) Add(aKey, aItem->Stringified());
}

JSONNodePtr JSONObject::RemoveNode(const JSONNodePtr& aNode) {
  for (std::size_t slot = 0; slot < SlotCount(); ++slot) {
    if (m_Dict.NodeAt(slot) && m_Dict.NodeAt(slot) == aNode) {
      RemoveSlot(slot);
      return aNode;
    }
  }
  return nullptr;
}

JSONNodePtr JSONObject::RemoveSlot(std::size_t slot) {
  if (slot != JSONMemberMap::kNoSlot) MarkChanged();
  return m_Dict.Take(slot);
}

JSONNode::Slot JSONObject::SlotAt(std::size_t slot) const {
  const JSONMember& member = m_Dict.Slots().at(slot);
  return {member.first, member.second};
}

void JSONObject::SurrenderContainers(std::vector<JSONNodePtr>& orphans) {
  for (std::size_t slot = 0; slot < SlotCount(); ++slot) Surrender(m_Dict.NodeAt(slot), orphans);
}

void JSONObject::WriteToStringBuilder(std::string& stringBuilder, int aIndent, int aIndentInc,
                                      JSON_TEXTMODE aMode) const {
  const NestingGuard guard;
  const bool indented = aMode == JSON_TEXTMODE::Indent;
  bool first = true;
  stringBuilder += '{';
  for (const auto& [name, node] : m_Dict.Slots()) {
    if (!node.Get()) continue;
    if (!std::exchange(first, false)) stringBuilder += ',';
    if (indented) JSONText::AppendLineStart(stringBuilder, aIndent + aIndentInc);
    JSONText::AppendQuoted(stringBuilder, name);
    if (indented) {
      stringBuilder += " : ";
    } else {
      stringBuilder += ':';
    }
    node->WriteToStringBuilder(stringBuilder, aIndent + aIndentInc, aIndentInc, aMode);
  }
  if (indented) JSONText::AppendLineStart(stringBuilder, aIndent);
  stringBuilder += '}';
}

}  // namespace Corvana::Libs::JSON
