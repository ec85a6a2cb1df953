#pragma once

#include "framework/core/json/json_node.h"

namespace Corvana::Libs::JSON {

/// The placeholder for a missing member or element. The first write through it, or the first read of a number,
/// boolean or container, creates the member in its parent; later ones change nothing. Text never creates anything.
class JSONLazyCreator final : public JSONNode {
 public:
  explicit JSONLazyCreator(JSONNodePtr aNode, std::optional<std::string> aKey = std::nullopt)
      : m_Node(std::move(aNode)), m_Key(std::move(aKey)) {}

  JSONNODE_TYPE Tag() const override { return JSONNODE_TYPE::None; }
  bool Equals(const JSONOperand& other) const override;
  std::size_t GetHashCode() const override { return 0; }

  JSONNodePtr Get(int aIndex) override;
  JSONNodePtr Get(std::string_view aKey) override;
  void Set(int /*aIndex*/, JSONNodePtr value) override { Add(std::move(value)); }
  void Set(std::string_view aKey, JSONNodePtr value) override { Add(aKey, std::move(value)); }
  void Add(JSONNodePtr aItem) override;
  void Add(std::string_view aKey, JSONNodePtr aItem) override;

  double AsDouble() override;
  void SetAsDouble(double value) override { SetIntoParent(value); }
  bool AsBool() override;
  void SetAsBool(bool value) override { SetIntoParent(value); }
  JSONArrayPtr AsArray() override;
  JSONObjectPtr AsObject() override;

  void WriteToStringBuilder(std::string& stringBuilder, int, int, JSON_TEXTMODE) const override;
  void Serialize(std::ostream& aWriter) const override;

 private:
  void SetIntoParent(JSONNodePtr value);

  JSONNodePtr m_Node;                ///< The parent, which may be a placeholder too. None once used.
  std::optional<std::string> m_Key;  ///< None for an element.
};

}  // namespace Corvana::Libs::JSON
