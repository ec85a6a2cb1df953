/*
 * Combines JSON trees and carries textures through JSON. The two `Merge` functions call each other
 * as they descend, changing the base in place and returning it. Nodes taken over from the new tree
 * are shared, not copied, so a later change to one shows in both trees.
 */
#include "framework/core/json/json_extensions.h"

#include "engine/base/crypto.h"
#include "engine/render/texture.h"
#include "framework/core/json/nesting_guard.h"

namespace Corvana::Tools::Extensions::JSONExtensions {

JSONObjectPtr Fuse(const std::vector<JSONObjectPtr>& enumerable) {
  const JSONObjectPtr fused = Libs::JSON::JSONObject::Create();
  for (const JSONObjectPtr& object : enumerable) {
    // Members are shared with their source objects, and going through the objects in order lets a
    // later one replace an equal name.
    for (const auto& [name, member] : object->GetEnumerator()) fused->Add(name, member);
  }
  return fused;
}

JSONObjectPtr Merge(const JSONObjectPtr& baseObject, const JSONObjectPtr& newObject, bool replace) {
  // An earlier merge leaves the two trees sharing nodes.
  if (baseObject == newObject) return baseObject;
  const Libs::JSON::NestingGuard guard;
  for (const auto& [name, incoming] : newObject->GetEnumerator()) {
    const JSONNodePtr present = baseObject[name];
    if (present->IsObject() && incoming->IsObject()) {
      baseObject->Set(name, Merge(present->AsObject(), incoming->AsObject(), replace));
    } else if (replace || !present) {
      // A missing member counts as not present, so it is added even when `replace` is false.
      baseObject->Set(name, incoming);
    } else if (present->IsArray() && incoming->IsArray()) {
      // Reached only without `replace`, since the branch above otherwise takes the new array
      // whole. Arrays inside objects are therefore either swapped or extended, never overwritten
      // index by index.
      Merge(present->AsArray(), incoming->AsArray(), false);
    }
  }
  return baseObject;
}

JSONArrayPtr Merge(const JSONArrayPtr& baseArray, const JSONArrayPtr& newArray, bool replace) {
  const Libs::JSON::NestingGuard guard;
  // Counted once: the two may be one array, which grows as it is merged.
  for (int i = 0, count = newArray->Count(); i < count; ++i) {
    // Elements are paired by index, and a pair of objects is merged whatever `replace` says. For
    // the rest, base [1, 2] and new [3] give [3, 2] with `replace` and [1, 2, 3] without. Past the
    // end of the base, `Set` appends.
    if (baseArray[i]->IsObject() && newArray[i]->IsObject()) {
      baseArray->Set(i, Merge(baseArray[i]->AsObject(), newArray[i]->AsObject(), replace));
    } else if (replace) {
      baseArray->Set(i, newArray[i]);
    } else {
      baseArray->Add(newArray[i]);
    }
  }
  return baseArray;
}

JSONObjectPtr ConvertToJSON(const engine::Texture& texture) {
  const JSONObjectPtr json = Libs::JSON::JSONObject::Create();
  json->Add("width", texture.Width());
  json->Add("height", texture.Height());
  // A PNG is binary and a JSON string holds text, hence the Base64.
  json->Add("texture", engine::ToBase64(texture.EncodePng()));
  return json;
}

engine::Ref<engine::Texture> ConvertToTexture2D(const JSONObjectPtr& json) {
  // Reading these adds them when they are missing. They size nothing: the picture knows better, and cannot lie.
  json["width"]->AsInt();
  json["height"]->AsInt();
  auto picture = engine::Bitmap::Decode(engine::FromBase64(json["texture"]->AsString()));
  return picture ? engine::Texture::Create(*std::move(picture)) : nullptr;
}

}  // namespace Corvana::Tools::Extensions::JSONExtensions
