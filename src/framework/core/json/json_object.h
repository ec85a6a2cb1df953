#pragma once

#include "framework/core/json/json_member_map.h"
#include "framework/core/json/json_node.h"

namespace Corvana::Libs::JSON {

/// Named nodes in member order. It never holds a null-like node.
class JSONObject final : public JSONNode {
 public:
  static JSONObjectPtr Create() { return MakeNode<JSONObject>(); }
  ~JSONObject() override { Dismantle(); }

  using JSONNode::Add;
  using JSONNode::Remove;

  JSONNODE_TYPE Tag() const override { return JSONNODE_TYPE::Object; }
  std::string Value() const override { return ToString(); }
  JSONObjectPtr AsObject() override;
  int Count() const override { return static_cast<int>(m_Dict.Size()); }

  /// Out of range, no node.
  JSONNodePtr Get(int aIndex) override;
  /// For a missing name, a placeholder that adds the member.
  JSONNodePtr Get(std::string_view aKey) override;
  void Set(int aIndex, JSONNodePtr value) override;
  /// Unlike `Add`, keeps an empty name and an empty text.
  void Set(std::string_view aKey, JSONNodePtr value) override;
  /// The filtered add: leaves out a null-like node, an empty name and an empty text.
  void Add(std::string_view aKey, JSONNodePtr aItem) override;
  /// Adds the item's text in place of the item.
  void AddStringified(std::string_view aKey, const JSONNodePtr& aItem);
  JSONNodePtr Remove(std::string_view aKey) override { return RemoveSlot(m_Dict.Find(aKey)); }
  JSONNodePtr Remove(int aIndex) override { return RemoveSlot(m_Dict.FindNth(aIndex)); }

  bool Has(std::string_view aKey) const { return m_Dict.Find(aKey) != JSONMemberMap::kNoSlot; }
  bool GetBool(std::string_view key, bool defaultValue) { return Has(key) ? Get(key).ToBool() : defaultValue; }
  JSONView<std::string> Keys() const { return JSONView<std::string>(*this); }
  JSONView<JSONMember> GetEnumerator() const { return JSONView<JSONMember>(*this); }
  /// The members in place, names not copied; a removed member leaves a freed position without a node.
  const JSONMemberMap& Members() const { return m_Dict; }

  void WriteToStringBuilder(std::string& stringBuilder, int aIndent, int aIndentInc,
                            JSON_TEXTMODE aMode) const override;
  void Serialize(std::ostream& aWriter) const override;

 private:
  JSONNodePtr RemoveNode(const JSONNodePtr& aNode) override;
  std::size_t SlotCount() const override { return m_Dict.Slots().size(); }
  Slot SlotAt(std::size_t slot) const override;
  void SurrenderContainers(std::vector<JSONNodePtr>& orphans) override;

  JSONNodePtr RemoveSlot(std::size_t slot);

  JSONMemberMap m_Dict;
};

}  // namespace Corvana::Libs::JSON
