#pragma once

#include "framework/core/extensions/serializable_dictionaries.h"
#include "framework/core/runtime/settings_asset_singleton.h"

namespace Corvana::Tools::HarbekData {

/// Texts that come with the application, by key: stand-ins for back-office answers, media and translations. Changes
/// last until the end of the run. `Get`, `GetJSON` and `Set` take an empty key for no key.
class HarbekStaticData final : public SettingsAssetSingleton<HarbekStaticData> {
 public:
  static void Describe(engine::TypeBuilder<HarbekStaticData>& type);

  std::optional<std::string> Get(std::string_view key, std::optional<std::string> defaultValue = {}) const;

  /// Parsed anew on every call.
  Libs::JSON::JSONNodePtr GetJSON(std::string_view key, Libs::JSON::JSONObjectPtr defaultValue = nullptr) const;

  void Set(const std::string& key, std::string value);
  bool hasKey(std::string_view key) const { return data.contains(key); }
  void Remove(const std::string& key) { data.erase(key); }

  void OnInit() override {}

 private:
  Harbek::Tools::SerializableDictionary::StringStringDictionary data;
};

}  // namespace Corvana::Tools::HarbekData
