#pragma once

#include <unordered_map>

#include "framework/data/media/language/word_translation.h"

namespace Corvana::Services::DevTools::Language {

/// The framework's one translation table, read from a text of `HarbekStaticData`:
///
///   {"play": {"en": "Play", "fr": "Jouer"}, "shop": {"buy": {"en": "Buy"}}}
///
/// A key in a section is named after the innermost one: "shop_buy". The game's own labels use `engine::Localization`.
class LocalizedTranslate {
 public:
  /// The first call that has an argument makes the table, and later ones only return it; null before that. A broken
  /// text is logged, and the keys before the fault stay. The route is kept, and never asked.
  static const LocalizedTranslate* Init(std::optional<std::string> route, std::optional<std::string> path = {});
  static bool IsInitialized();

  /// In the device's language by default; the key itself when it has no text. Throws `InvalidOperationError` before
  /// there is a table.
  static std::string GetLocalized(const std::string& key, std::optional<std::string> language = {});

 private:
  LocalizedTranslate(std::optional<std::string> route, std::string_view path);

  void Fill(const Libs::JSON::JSONObjectPtr& section, const std::string& prefix);

  std::unordered_map<std::string, Libs::JSON::JSONPtr<WordTranslation>> _translates;
  std::optional<std::string> _routeToBack;
};

}  // namespace Corvana::Services::DevTools::Language
