/*
 * Builds the translation table from a nested JSON text and answers lookups in it. Init makes the
 * table once, and its constructor has Fill flatten the sections into single keys, each with a
 * WordTranslation. GetLocalized then picks a text by key and language, so Init has to come first.
 */
#include "framework/data/media/language/localized_translate.h"

#include "engine/base/errors.h"
#include "framework/core/json/nesting_guard.h"
#include "framework/core/log/harbek_log.h"
#include "framework/data/media/harbek_static_data.h"
#include "framework/data/media/language/language_converter.h"

namespace Corvana::Services::DevTools::Language {
namespace {

using namespace Libs::JSON;

struct State {
  std::optional<LocalizedTranslate> _instance;
};

std::optional<LocalizedTranslate>& Table() { return engine::Global<State>()._instance; }

}  // namespace

const LocalizedTranslate* LocalizedTranslate::Init(std::optional<std::string> route, std::optional<std::string> path) {
  // The temporary is built here and moved in, because std::optional could not reach the private
  // constructor itself.
  if (!Table() && (route || path)) Table() = LocalizedTranslate(std::move(route), path.value_or(""));
  return Table() ? &*Table() : nullptr;
}

bool LocalizedTranslate::IsInitialized() { return Table().has_value(); }

std::string LocalizedTranslate::GetLocalized(const std::string& key, std::optional<std::string> language) {
  if (!Table()) throw engine::InvalidOperationError("LocalizedTranslate not initialized.");
  const auto found = Table()->_translates.find(key);
  if (found == Table()->_translates.end()) return key;
  if (!language) language = LanguageConverter::GetSystemLanguageFormated();
  // A language without a text falls back to English inside TryGetTranslation, and the key is the
  // last resort.
  return found->second->TryGetTranslation(*language).value_or(key);
}

LocalizedTranslate::LocalizedTranslate(std::optional<std::string> route, std::string_view path)
    : _routeToBack(std::move(route)) {
  try {
    const JSONObjectPtr content = Tools::HarbekData::HarbekStaticData::Instance()->GetJSON(path).As<JSONObject>();
    if (!content) throw engine::FormatError("Invalid Content.");
    Fill(content, {});
  } catch (const engine::Error& error) {
    // The error ends here, so Init still stores the table, IsInitialized turns true and no later
    // Init reads the text again.
    HarbekLog::LogError(error);
  }
}

void LocalizedTranslate::Fill(const JSONObjectPtr& section, const std::string& prefix) {
  const NestingGuard guard;
  for (const auto& [name, member] : section->GetEnumerator()) {
    const std::string key = prefix.empty() ? name : prefix + "_" + name;
    const JSONObjectPtr value = member->AsObject();
    if (!value || value->Count() == 0) throw engine::FormatError("The translation " + key + " has no texts");
    // The first member decides for the whole object: if it is an object too, this is a section,
    // else these are the texts of one key.
    if (value[0]->IsObject()) {
      // Passes the bare name and not the joined key, so "buy" in "shop" in "menu" becomes
      // "shop_buy". Sections of the same name in different places therefore share their keys, and
      // a clash between them throws below.
      Fill(value, name);
    } else if (!_translates.emplace(key, MakeNode<WordTranslation>(value)).second) {
      throw engine::FormatError("The translation " + key + " is defined twice");
    }
  }
}

}  // namespace Corvana::Services::DevTools::Language
