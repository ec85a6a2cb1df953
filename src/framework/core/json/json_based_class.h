#pragma once

#include "framework/core/json/json_object.h"

namespace Corvana::Libs::JSON {

/// A record that reads itself from a JSON object and writes itself back. It is a node too: put into a container, it
/// is written as whatever its `ToJSON` gives at that moment. Make one with `MakeNode<T>()`.
class JSONBasedClass : public JSONNode {
 public:
  virtual void Init(const JSONObjectPtr& json) = 0;
  /// `id` is the name of the member that held the object, when there was one.
  virtual void Init(const JSONObjectPtr& json, const std::optional<std::string>& /*id*/) { Init(json); }
  virtual JSONObjectPtr ToJSON() const = 0;

  /// A text that identifies the record for paging. Throws unless overridden.
  virtual std::optional<std::string> GetPageIndex(std::string_view pageIndexKey) const;
  /// Whether a freshly loaded record stands for the same thing, so that `Update` may take its values over.
  virtual bool IsSame(const JSONBasedClass& /*other*/) const { return false; }
  virtual bool Update(const JSONBasedClass& /*other*/) { return true; }

  JSONNODE_TYPE Tag() const final { return JSONNODE_TYPE::Object; }
  std::string Value() const final { return ToJSON()->ToString(); }
  JSONObjectPtr AsObject() final { return ToJSON(); }
  void WriteToStringBuilder(std::string& stringBuilder, int aIndent, int aIndentInc, JSON_TEXTMODE aMode) const final;
  void Serialize(std::ostream& aWriter) const final { ToJSON()->Serialize(aWriter); }

  // A record's contents are reached through `ToJSON` alone.
  JSONNodePtr Accumulate(std::string_view, JSONNodePtr) final { return nullptr; }
  JSONNodePtr SafeAccumulate(std::string_view, JSONNodePtr) final { return nullptr; }
  JSONView<JSONNodePtr> Children() const final;
  double AsDouble() final { return 0.0; }
  bool AsBool() final { return false; }
  std::string AsString() const final { return {}; }

 private:
  JSONNodePtr RemoveNode(const JSONNodePtr&) final { return nullptr; }
};

/// The record that keeps its object as it is.
class JSONObjectClass : public JSONBasedClass {
 public:
  using JSONBasedClass::Init;
  void Init(const JSONObjectPtr& json) override { Data = json ? json : JSONObject::Create(); }
  /// `Data` itself, not a copy.
  JSONObjectPtr ToJSON() const override { return Data; }
  std::optional<std::string> GetPageIndex(std::string_view) const override { return Data.ToText(); }

  JSONObjectPtr Data;  ///< None until `Init`.
};

}  // namespace Corvana::Libs::JSON
