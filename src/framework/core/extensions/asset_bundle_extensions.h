#pragma once

#include <optional>

#include "engine/assets/asset_bundle.h"

/// Both answer whether the bundle holds the name, and empty their result when it does not.
namespace Corvana::Tools::Extensions::AssetBundleExtensions {

/// `asset` is empty too when what the bundle holds is not a `T`.
template <class T>
bool TryGetObject(engine::Ref<engine::AssetBundle> bundle, std::string_view name, engine::Ref<T>& asset) {
  asset = bundle->LoadAsset<T>(name);
  return bundle->Contains(name);
}

inline bool TryGetObjectAsync(engine::Ref<engine::AssetBundle> bundle, std::string_view name,
                              std::optional<engine::Promise<engine::Ref<engine::Asset>>>& request) {
  request.reset();
  if (bundle->Contains(name)) request = bundle->LoadAssetAsync(std::string(name));
  return request.has_value();
}

}  // namespace Corvana::Tools::Extensions::AssetBundleExtensions
