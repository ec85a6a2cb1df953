/*
 * Keeps the parsed entries of a bundle and builds each asset when it is first asked for, handing
 * out the same one afterwards.
 */
#include "engine/assets/asset_bundle.h"

#include "engine/assets/resources.h"

namespace engine {

Ref<AssetBundle> AssetBundle::FromText(std::string_view text, std::string name) {
  const Node entries = ParseYaml(text, name)["entries"];
  if (!entries.IsMap()) entries.Fail("a bundle's entries are a map");
  const Ref<AssetBundle> bundle = Resources::Create<AssetBundle>(std::move(name));
  bundle->_entries = entries;
  return bundle;
}

Ref<Asset> AssetBundle::LoadAsset(std::string_view name) {
  const Node* data = _entries.Find(name);
  if (!data) return {};
  // The slot exists before its asset, so if creating it throws, the slot stays empty and the next
  // call tries again.
  Ref<Asset>& asset = _loaded[std::string(name)];
  if (!asset) {
    asset = Resources::CreateFrom(*data, TypeOf<Asset>());
    asset->SetName(std::string(name));
  }
  return asset;
}

Promise<Ref<Asset>> AssetBundle::LoadAssetAsync(std::string name) {
  return Delay(0).Then([self = Ref(*this), name = std::move(name)] { return self->LoadAsset(name); });
}

}  // namespace engine
