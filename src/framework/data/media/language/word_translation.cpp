/*
 * Holds the texts of one translation key by language code and falls back to English when the
 * wanted language is missing.
 */
#include "framework/data/media/language/word_translation.h"

#include "engine/base/errors.h"

namespace Corvana::Services::DevTools::Language {

void WordTranslation::Init(const Libs::JSON::JSONObjectPtr& json) {
  // A second Init replaces the texts instead of adding to them.
  translations.clear();
  for (const auto& [code, text] : json->GetEnumerator()) translations[code] = text->Value();
}

Libs::JSON::JSONObjectPtr WordTranslation::ToJSON() const {
  throw engine::InvalidOperationError("ToJSON is not implemented for a translation");
}

std::string WordTranslation::ToString() const {
  std::string listed;
  for (const auto& [code, text] : translations) listed += "{" + code + ", " + text + "} ";
  return listed;
}

std::optional<std::string> WordTranslation::TryGetTranslation(std::string_view key) const {
  // With texts for "en" and "fr", "de" gives the English one; with "fr" alone it gives nothing. An
  // empty text counts as found.
  for (const std::string_view code : {key, std::string_view("en")}) {
    if (translations.contains(code)) return translations.at(code);
  }
  return std::nullopt;
}

}  // namespace Corvana::Services::DevTools::Language
