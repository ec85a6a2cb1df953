#pragma once

#include "framework/core/json/json_node.h"

namespace Corvana::Libs::JSON {

/// An ordered list of nodes. It ignores null-like nodes, and member names wherever they are given.
class JSONArray final : public JSONNode {
 public:
  static JSONArrayPtr Create() { return MakeNode<JSONArray>(); }
  ~JSONArray() override { Dismantle(); }

  using JSONNode::Add;
  using JSONNode::Remove;

  JSONNODE_TYPE Tag() const override { return JSONNODE_TYPE::Array; }
  std::string Value() const override { return ToString(); }
  JSONArrayPtr AsArray() override;
  int Count() const override { return static_cast<int>(m_List.size()); }

  /// Out of range, a placeholder that appends.
  JSONNodePtr Get(int aIndex) override;
  JSONNodePtr Get(std::string_view aKey) override;
  /// Out of range, appends.
  void Set(int aIndex, JSONNodePtr value) override;
  void Set(std::string_view aKey, JSONNodePtr value) override;
  void Add(std::string_view aKey, JSONNodePtr aItem) override;
  JSONNodePtr Remove(int aIndex) override;
  /// Asks each element's `Equals`, so a boolean node is never found.
  bool Contains(const JSONNodePtr& node) const { return IndexOf(node) >= 0; }
  JSONView<JSONNodePtr> GetEnumerator() const { return Children(); }

  void WriteToStringBuilder(std::string& stringBuilder, int aIndent, int aIndentInc,
                            JSON_TEXTMODE aMode) const override;
  void Serialize(std::ostream& aWriter) const override;

 private:
  JSONNodePtr RemoveNode(const JSONNodePtr& aNode) override;
  std::size_t SlotCount() const override { return m_List.size(); }
  Slot SlotAt(std::size_t slot) const override { return {{}, m_List.at(slot)}; }
  void SurrenderContainers(std::vector<JSONNodePtr>& orphans) override;

  bool IsInRange(int index) const { return index >= 0 && index < Count(); }
  int IndexOf(const JSONNodePtr& node) const;

  std::vector<JSONNodePtr> m_List;
};

}  // namespace Corvana::Libs::JSON
