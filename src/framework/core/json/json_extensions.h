#pragma once

#include <vector>

#include "engine/base/ordered_map.h"
#include "engine/base/ref.h"
#include "framework/core/json/json.h"

namespace engine {
class Texture;
}

/// Between JSON containers and lists or maps. The `Convert` family makes a new record of type `T` from each object;
/// the `Set` family takes the nodes that already are a `T` and skips the others.
namespace Corvana::Tools::Extensions::JSONExtensions {

using Libs::JSON::JSONArrayPtr;
using Libs::JSON::JSONNodePtr;
using Libs::JSON::JSONObjectPtr;
using Libs::JSON::JSONPtr;

template <class T>
using NodeList = std::vector<JSONPtr<T>>;
template <class T>
using NodeMap = engine::OrderedMap<std::string, JSONPtr<T>>;
template <class T>
using NodeListMap = engine::OrderedMap<std::string, NodeList<T>>;

/// Without an object the record stays unfilled.
template <class T>
JSONPtr<T> ConvertInto(const JSONObjectPtr& json, const std::optional<std::string>& id = std::nullopt) {
  const JSONPtr<T> record = Libs::JSON::MakeNode<T>();
  if (json) static_cast<Libs::JSON::JSONBasedClass&>(*record).Init(json, id);
  return record;
}

/// Also puts each record into `array` in place of its element, so the array follows the records from then on.
template <class T>
std::optional<NodeList<T>> ConvertIntoList(const JSONArrayPtr& array) {
  if (!array) return std::nullopt;
  NodeList<T> records;
  for (int i = 0; i < array->Count(); ++i) {
    records.push_back(ConvertInto<T>(array[i]->AsObject()));
    array->Set(i, records.back());
  }
  return records;
}

template <class T>
NodeList<T> SetIntoList(const JSONArrayPtr& array) {
  NodeList<T> nodes;
  for (const JSONNodePtr& element : array->Children()) {
    if (JSONPtr<T> node = element.As<T>()) nodes.push_back(std::move(node));
  }
  return nodes;
}

/// Each record gets its member's name as its id.
template <class T>
NodeMap<T> ConvertIntoDictionary(const JSONObjectPtr& jsonObject) {
  NodeMap<T> records;
  for (const auto& [name, member] : jsonObject->GetEnumerator())
    records[name] = ConvertInto<T>(member->AsObject(), name);
  return records;
}

template <class T>
NodeMap<T> SetIntoDictionary(const JSONObjectPtr& jsonObject) {
  NodeMap<T> nodes;
  for (const Libs::JSON::JSONMember& member : jsonObject->GetEnumerator()) {
    if (JSONPtr<T> node = member.second.As<T>()) nodes[member.first] = std::move(node);
  }
  return nodes;
}

/// Leaves out the members that are not arrays, and the empty ones.
template <class T>
NodeListMap<T> ConvertIntoListedDictionary(const JSONObjectPtr& jsonObject) {
  NodeListMap<T> lists;
  for (const auto& [name, member] : jsonObject->GetEnumerator()) {
    if (!member->IsArray()) continue;
    for (const JSONNodePtr& element : member->Children()) lists[name].push_back(ConvertInto<T>(element->AsObject()));
  }
  return lists;
}

template <class T>
NodeListMap<T> SetIntoListedDictionary(const JSONObjectPtr& jsonObject) {
  NodeListMap<T> lists;
  for (const auto& [name, member] : jsonObject->GetEnumerator()) {
    if (!member->IsArray()) continue;
    if (NodeList<T> nodes = SetIntoList<T>(member->AsArray()); !nodes.empty()) lists[name] = std::move(nodes);
  }
  return lists;
}

/// An empty object for no record.
template <class T>
JSONObjectPtr ToJSONSecure(const JSONPtr<T>& obj) {
  return obj ? obj->ToJSON() : Libs::JSON::JSONObject::Create();
}

/// The records' objects as they are now.
template <class T>
JSONArrayPtr ConvertIntoJSONArray(const NodeList<T>& list) {
  const JSONArrayPtr array = Libs::JSON::JSONArray::Create();
  for (const JSONPtr<T>& record : list) {
    if (record) array->Add(ToJSONSecure(record));
  }
  return array;
}

template <class T>
JSONArrayPtr ConvertIntoJSONArray(const std::optional<NodeList<T>>& list) {
  return list ? ConvertIntoJSONArray(*list) : Libs::JSON::JSONArray::Create();
}

/// The nodes themselves.
template <class T>
JSONArrayPtr SetIntoJSONArray(const NodeList<T>& list) {
  const JSONArrayPtr array = Libs::JSON::JSONArray::Create();
  for (const JSONPtr<T>& node : list) array->Add(node);
  return array;
}

template <class T>
JSONArrayPtr SetIntoJSONArray(const std::optional<NodeList<T>>& list) {
  return list ? SetIntoJSONArray(*list) : nullptr;
}

/// A shallow union in which the later object wins.
JSONObjectPtr Fuse(const std::vector<JSONObjectPtr>& enumerable);

/// A deep merge into the base, which then shares the new tree's nodes. Without `replace`, base values stay and new
/// array elements are appended.
JSONObjectPtr Merge(const JSONObjectPtr& baseObject, const JSONObjectPtr& newObject, bool replace = true);
JSONArrayPtr Merge(const JSONArrayPtr& baseArray, const JSONArrayPtr& newArray, bool replace = true);

/// {"width", "height", "texture"}, the last a PNG in Base64.
JSONObjectPtr ConvertToJSON(const engine::Texture& texture);
/// Empty when the bytes are not a picture.
engine::Ref<engine::Texture> ConvertToTexture2D(const JSONObjectPtr& json);

}  // namespace Corvana::Tools::Extensions::JSONExtensions
