/*
 * Settles the language of each key while the table is being built, so that Translate is left with
 * a plain search by key.
 */
#include "engine/ui/localization.h"

#include <unordered_map>

#include "engine/assets/resources.h"
#include "engine/base/global.h"
#include "engine/runtime/application.h"

namespace engine::Localization {
namespace {

constexpr std::string_view kFolder = "labels";
constexpr std::string_view kFallbackLanguage = "en";

struct Table {
  Table() {
    for (const std::string& path : Resources::List(kFolder)) {
      const Node file = Resources::LoadData(path).value_or(Node());
      for (const auto& [key, translations] : file.Entries()) {
        const Node* text = translations.Find(Application::Device().language);
        if (!text) text = translations.Find(kFallbackLanguage);
        // A key met again in a later file replaces the earlier text, and one with neither language
        // stays out.
        if (text) texts[key] = text->AsText();
      }
    }
  }

  std::unordered_map<std::string, std::string> texts;
};

}  // namespace

const std::string& Translate(const std::string& key) {
  const auto& texts = Global<Table>().texts;
  const auto found = texts.find(key);
  // On a miss the reference is to the caller's own string.
  return found == texts.end() ? key : found->second;
}

}  // namespace engine::Localization
