#include "framework/core/json/json_lazy_creator.h"

#include "framework/core/json/json_array.h"
#include "framework/core/json/json_object.h"

namespace Corvana::Libs::JSON {

bool JSONLazyCreator::Equals(const JSONOperand& other) const {
  return std::holds_alternative<std::monostate>(other) || JSONNode::Equals(other);
}

JSONNodePtr JSONLazyCreator::Get(int) { return MakeNode<JSONLazyCreator>(shared_from_this()); }

JSONNodePtr JSONLazyCreator::Get(std::string_view aKey) {
  return MakeNode<JSONLazyCreator>(shared_from_this(), std::string(aKey));
}

void JSONLazyCreator::Add(JSONNodePtr aItem) { AsArray()->Add(std::move(aItem)); }

void JSONLazyCreator::Add(std::string_view aKey, JSONNodePtr aItem) { AsObject()->Add(aKey, std::move(aItem)); }

double JSONLazyCreator::AsDouble() {
  SetIntoParent(0.0);
  return 0.0;
}

bool JSONLazyCreator::AsBool() {
  SetIntoParent(false);
  return false;
}

JSONArrayPtr JSONLazyCreator::AsArray() {
  JSONArrayPtr array = JSONArray::Create();
  SetIntoParent(array);
  return array;
}

JSONObjectPtr JSONLazyCreator::AsObject() {
  JSONObjectPtr object = JSONObject::Create();
  SetIntoParent(object);
  return object;
}

void JSONLazyCreator::WriteToStringBuilder(std::string& stringBuilder, int, int, JSON_TEXTMODE) const {
  stringBuilder += "null";
}

void JSONLazyCreator::SetIntoParent(JSONNodePtr value) {
  const JSONNodePtr parent = std::exchange(m_Node, nullptr);
  if (!parent.Get()) return;
  if (m_Key) {
    parent->Add(*m_Key, std::move(value));
  } else {
    parent->Add(std::move(value));
  }
}

}  // namespace Corvana::Libs::JSON
