#pragma once

#include "framework/core/extensions/serializable_dictionaries.h"
#include "framework/core/runtime/settings_asset_singleton.h"

namespace Corvana::Services::DevTools {

/// The project's build symbols. An independent one is a switch; a dependent one is the choice made for a key. Removing
/// either leaves its entry, switched off or empty, so that a build can undefine it.
class SymbolsManager final : public Tools::HarbekData::SettingsAssetSingleton<SymbolsManager> {
 public:
  using Switches = Harbek::Tools::SerializableDictionary::StringBoolDictionary;

  static constexpr char CACHE_KEY[] = "SYMBOLS";
  static constexpr char FILE_PATH[] = "symbols.json";

  static void Describe(engine::TypeBuilder<SymbolsManager>& type);
  static engine::Ref<SymbolsManager> Get() { return Instance(); }

  SymbolsManager() = default;
  explicit SymbolsManager(const Libs::JSON::JSONObjectPtr& json) { Init(json); }

  /// These ignore an empty symbol.
  void AffectIndependentSymbol(const std::string& symbol, bool isActive);
  void AddIndependentSymbol(const std::string& symbol) { AffectIndependentSymbol(symbol, true); }
  void RemoveIndependentSymbol(const std::string& symbol) { AffectIndependentSymbol(symbol, false); }
  void AffectIndependentSymbols(const Switches& symbols);

  /// A symbol that is named twice throws `ArgumentError`, and nothing changes.
  void AddIndependentSymbols(const std::vector<std::string>& symbols);
  void RemoveIndependentSymbols(const std::vector<std::string>& symbols);

  /// Whether it is present and on.
  bool ContainsIndependentSymbol(std::string_view symbol) const;

  void SetDependentSymbol(const std::string& key, std::string symbol) { _dependentSymbols[key] = std::move(symbol); }
  void RemoveDependentSymbol(const std::string& key) { SetDependentSymbol(key, {}); }
  /// Empty when none is chosen.
  std::string GetDependentSymbol(std::string_view key) const;

  /// Replaces each kind that the object has. The independent ones may also be an array of those that are on.
  void Init(const Libs::JSON::JSONObjectPtr& json);
  Libs::JSON::JSONObjectPtr ToJSON() const;

  /// Only authoring tools hand the symbols to a build; in the game this does nothing.
  void Save() {}
  void OnInit() override {}

 private:
  Switches _independentSymbols;
  Harbek::Tools::SerializableDictionary::StringStringDictionary _dependentSymbols;
};

}  // namespace Corvana::Services::DevTools
