/*
 * Keeps the elements in a vector and routes access by name to the placeholder or to appending, as
 * an array has no names. Each method that alters the list calls `MarkChanged` after the alteration
 * and leaves early, without the call, when there is nothing to do.
 */
#include "framework/core/json/json_array.h"

#include "framework/core/json/json_lazy_creator.h"
#include "framework/core/json/json_text.h"
#include "framework/core/json/nesting_guard.h"

namespace Corvana::Libs::JSON {

JSONArrayPtr JSONArray::AsArray() { return std::static_pointer_cast<JSONArray>(shared_from_this()); }

JSONNodePtr JSONArray::Get(int aIndex) { return IsInRange(aIndex) ? m_List[aIndex] : Get(""); }

JSONNodePtr JSONArray::Get(std::string_view) { return MakeNode<JSONLazyCreator>(shared_from_this()); }

void JSONArray::Set(int aIndex, JSONNodePtr value) {
  // The range is tested before the value, so a null node leaves an element in range as it was, and
  // out of range it goes to `Add`, which drops it.
  if (!IsInRange(aIndex)) return Add(std::move(value));
  if (!value) return;
  m_List[aIndex] = std::move(value);
  MarkChanged();
}

void JSONArray::Set(std::string_view aKey, JSONNodePtr value) { Add(aKey, std::move(value)); }

void JSONArray::Add(std::string_view, JSONNodePtr aItem) {
  if (!aItem) return;
  m_List.push_back(std::move(aItem));
  MarkChanged();
}

JSONNodePtr JSONArray::Remove(int aIndex) {
  if (!IsInRange(aIndex)) return nullptr;
  // Moved out before the erase, so that the caller still receives the node once its slot is gone.
  JSONNodePtr removed = std::move(m_List[aIndex]);
  m_List.erase(m_List.begin() + aIndex);
  MarkChanged();
  return removed;
}

JSONNodePtr JSONArray::RemoveNode(const JSONNodePtr& aNode) {
  // An index of -1 makes `Remove` do nothing, and `aNode` comes back whether or not it was found.
  Remove(IndexOf(aNode));
  return aNode;
}

int JSONArray::IndexOf(const JSONNodePtr& node) const {
  if (!node) return -1;
  for (int i = 0; i < Count(); ++i) {
    // Stops at the first equal element, so with duplicates `RemoveNode` takes out only the
    // earliest.
    if (m_List[i]->Equals(node.Get())) return i;
  }
  return -1;
}

void JSONArray::SurrenderContainers(std::vector<JSONNodePtr>& orphans) {
  for (JSONNodePtr& element : m_List) Surrender(element, orphans);
}

void JSONArray::WriteToStringBuilder(std::string& stringBuilder, int aIndent, int aIndentInc,
                                     JSON_TEXTMODE aMode) const {
  const NestingGuard guard;
  stringBuilder += '[';
  for (std::size_t i = 0; i < m_List.size(); ++i) {
    if (i > 0) stringBuilder += ',';
    if (aMode == JSON_TEXTMODE::Indent) JSONText::AppendLineStart(stringBuilder, aIndent + aIndentInc);
    m_List[i]->WriteToStringBuilder(stringBuilder, aIndent + aIndentInc, aIndentInc, aMode);
  }
  // The closing bracket returns to the array's own indent, one step left of the elements. In
  // indented mode an empty array gets this line start too.
  if (aMode == JSON_TEXTMODE::Indent) JSONText::AppendLineStart(stringBuilder, aIndent);
  stringBuilder += ']';
}

}  // namespace Corvana::Libs::JSON
