#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/async/promise.h"

namespace engine {

/// Assets that travel together, outside the asset folders: one YAML text whose "entries" each give their "type".
class AssetBundle final : public Asset {
 public:
  /// Throws `DataError` when the text is not a bundle.
  static Ref<AssetBundle> FromText(std::string_view text, std::string name);

  bool Contains(std::string_view name) const { return _entries.Find(name) != nullptr; }

  /// Made on first use; empty when the bundle has no such asset or it is not a `T`.
  template <class T>
  Ref<T> LoadAsset(std::string_view name) {
    return LoadAsset(name).template As<T>();
  }
  Ref<Asset> LoadAsset(std::string_view name);

  /// Settles in a later frame.
  Promise<Ref<Asset>> LoadAssetAsync(std::string name);

 private:
  Node _entries;
  OrderedMap<std::string, Ref<Asset>> _loaded;
};

}  // namespace engine
