#pragma once

#include <vector>

#include "framework/core/extensions/text_form.h"
#include "framework/core/json/json_extensions.h"

/// For `engine::OrderedMap` and the standard maps.
namespace Corvana::Tools::Extensions::DictionnaryExtensions {

/// Copies the pairs of `other` into `dict`. A key that is present takes the new value only with `replace`.
template <class Dictionary>
void Add(Dictionary& dict, const Dictionary& other, bool replace) {
  for (const auto& [key, value] : other) {
    if (replace || !dict.contains(key)) dict.insert_or_assign(key, value);
  }
}

/// The first dictionary that holds a key decides its value.
template <class Dictionary>
Dictionary Fuse(const std::vector<Dictionary>& dictionaries) {
  Dictionary fused;
  for (const Dictionary& dictionary : dictionaries) Add(fused, dictionary, false);
  return fused;
}

/// Empties every list and keeps the keys.
template <class Dictionary>
void DeepClear(Dictionary& dir) {
  for (auto& [key, list] : dir) list.clear();
}

template <class Dictionary>
std::string IntoString(const Dictionary& dir) {
  std::string text = "Directory<" + engine::TypeOf<typename Dictionary::key_type>().FullName() + ", " +
                     engine::TypeOf<typename Dictionary::mapped_type>().FullName() + "> :";
  for (const auto& [key, value] : dir) text += "\nKey : " + TextOf(key) + " - Value : " + TextOf(value);
  return text;
}

/// One member for each text key, holding the value's node or an array of a list's records. The filtered add leaves out
/// empty keys, empty texts and values that have no node.
template <class Dictionary>
Libs::JSON::JSONObjectPtr ConvertToJSON(const Dictionary& dictionary) {
  const auto object = Libs::JSON::JSONObject::Create();
  for (const auto& [key, value] : dictionary) {
    if constexpr (requires { JSONExtensions::ConvertIntoJSONArray(value); }) {
      object->Add(key, JSONExtensions::ConvertIntoJSONArray(value));
    } else {
      object->Add(key, Libs::JSON::JSONNode::FromObject(value));
    }
  }
  return object;
}

template <class Dictionary>
Libs::JSON::JSONObjectPtr ConvertToJSON(const std::optional<Dictionary>& dictionary) {
  return dictionary ? ConvertToJSON(*dictionary) : nullptr;
}

}  // namespace Corvana::Tools::Extensions::DictionnaryExtensions
