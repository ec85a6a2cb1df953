#include "framework/data/backoffice/tooling/symbols_manager.h"

#include "engine/base/errors.h"
#include "framework/core/json/json.h"

namespace Corvana::Services::DevTools {
namespace {

using namespace Libs::JSON;

SymbolsManager::Switches AllSetTo(const std::vector<std::string>& symbols, bool isActive) {
  SymbolsManager::Switches switches;
  for (const std::string& symbol : symbols) {
    if (!switches.try_emplace(symbol, isActive).second) throw engine::ArgumentError("Duplicate symbol: " + symbol);
  }
  return switches;
}

/// Unlike the usual conversion, keeps empty names and texts.
template <class Map>
JSONObjectPtr ObjectOf(const Map& map) {
  const JSONObjectPtr object = JSONObject::Create();
  for (const auto& [name, value] : map) object->Set(name, value);
  return object;
}

}  // namespace

void SymbolsManager::Describe(engine::TypeBuilder<SymbolsManager>& type) {
  type.Field("_independentSymbols", &SymbolsManager::_independentSymbols)
      .Field("_dependentSymbols", &SymbolsManager::_dependentSymbols);
}

void SymbolsManager::AffectIndependentSymbol(const std::string& symbol, bool isActive) {
  if (!symbol.empty()) _independentSymbols[symbol] = isActive;
}

void SymbolsManager::AffectIndependentSymbols(const Switches& symbols) {
  for (const auto& [symbol, isActive] : symbols) AffectIndependentSymbol(symbol, isActive);
}

void SymbolsManager::AddIndependentSymbols(const std::vector<std::string>& symbols) {
  AffectIndependentSymbols(AllSetTo(symbols, true));
}

void SymbolsManager::RemoveIndependentSymbols(const std::vector<std::string>& symbols) {
  AffectIndependentSymbols(AllSetTo(symbols, false));
}

bool SymbolsManager::ContainsIndependentSymbol(std::string_view symbol) const {
  return _independentSymbols.contains(symbol) && _independentSymbols.at(symbol);
}

std::string SymbolsManager::GetDependentSymbol(std::string_view key) const {
  return _dependentSymbols.contains(key) ? _dependentSymbols.at(key) : std::string();
}

void SymbolsManager::Init(const JSONObjectPtr& json) {
  if (!json) return;
  const JSONNodePtr independent = json["independentSymbols"];
  if (const auto names = independent.As<JSONArray>()) {
    _independentSymbols.clear();
    for (const JSONNodePtr& name : names->Children()) _independentSymbols[name->AsString()] = true;
  } else if (const auto switches = independent.As<JSONObject>()) {
    _independentSymbols.clear();
    for (const auto& [name, isActive] : switches->GetEnumerator()) _independentSymbols[name] = isActive->AsBool();
  }
  if (const auto choices = json["dependentSymbols"].As<JSONObject>()) {
    _dependentSymbols.clear();
    for (const auto& [key, symbol] : choices->GetEnumerator()) _dependentSymbols[key] = symbol->Value();
  }
}

JSONObjectPtr SymbolsManager::ToJSON() const {
  const JSONObjectPtr json = JSONObject::Create();
  json->Add("independentSymbols", ObjectOf(_independentSymbols));
  json->Add("dependentSymbols", ObjectOf(_dependentSymbols));
  return json;
}

}  // namespace Corvana::Services::DevTools
