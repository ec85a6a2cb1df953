/*
 * Does the lookup for the settings template once for all types, so the template only casts the
 * result. The type's short name serves as both the resource name and a new asset's name.
 */
#include "framework/core/runtime/settings_asset_singleton.h"

#include "engine/assets/resources.h"

namespace Corvana::Tools::HarbekData {

using engine::Asset;
using engine::Resources;

engine::Ref<Asset> detail::FetchSettingsAsset(const engine::Type& type) {
  const std::string name = SettingsName(type);
  if (const auto named = Resources::Load(name, type)) return named.As<Asset>();
  // Matches by type, so an asset loaded under another name still counts.
  for (const engine::Ref<Asset>& loaded : Resources::Loaded<Asset>()) {
    if (type.Accepts(*loaded)) return loaded;
  }
  if (const auto filed = Resources::Load("HarbekData/" + name, type)) return filed.As<Asset>();
  return Resources::Create(type, name);
}

std::string detail::SettingsName(const engine::Type& type) {
  // A full name of "Game.Audio.Mixer" gives "Mixer".
  return std::string(engine::Split(type.FullName(), '.').back());
}

}  // namespace Corvana::Tools::HarbekData
