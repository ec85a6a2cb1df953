/*
 * Resolves a request in two steps: the name selects a deck, then the index selects a pattern in
 * it. The longer GetPattern also reports the deck's own name and the index used, so that a random
 * pick can be repeated, and the shorter one drops that answer.
 */
#include "game/level/generator/deck_picker.h"

#include "engine/base/text.h"
#include "framework/core/extensions/i_enumerable_extensions.h"
#include "framework/core/extensions/list_extension.h"

namespace Corvana::Services::GameTools::LevelGenerator {

using namespace Tools::Extensions;

void DeckDescritption::Describe(engine::TypeBuilder<DeckDescritption>& type) {
  type.Field("Name", &DeckDescritption::Name).Field("Patterns", &DeckDescritption::Patterns);
}

void DeckPicker::Describe(engine::TypeBuilder<DeckPicker>& type) {
  type.Base<PatternPicker>().Field("Decks", &DeckPicker::Decks);
}

Pattern DeckPicker::GetPattern(const RequestData& data, RequestData& output) {
  const DeckDescritption deck = GetDeck(std::get<std::string>(data.at("name")));
  const int wanted = data.contains("index") ? std::get<int>(data.at("index")) : -1;
  // In a deck of five, a wanted 9 becomes 4 and a wanted 2 stays 2. In an empty deck a wanted 0
  // becomes -1, which `at` below rejects by throwing.
  const int index = wanted < 0 ? IEnumerableExtensions::GetRandomIndex(deck.Patterns)
                               : std::min(wanted, static_cast<int>(deck.Patterns.size()) - 1);
  output = {{"name", deck.Name}, {"index", index}};
  return deck.Patterns.at(index);
}

Pattern DeckPicker::GetPattern(const RequestData& data) {
  RequestData output;
  return GetPattern(data, output);
}

DeckDescritption DeckPicker::GetDeck(const std::string& names) const {
  if (names == "RANDOM") return ListExtension::RandomElement(Decks);

  // One name is drawn before the search, which ignores case; if no deck bears it, the others in
  // the text are not tried.
  const std::string name = engine::ToLower(ListExtension::RandomElement(engine::Split(names, ',')));
  for (const DeckDescritption& deck : Decks) {
    if (engine::ToLower(deck.Name) == name) return deck;
  }
  throw engine::ArgumentError("Name doesn't exists");
}

}  // namespace Corvana::Services::GameTools::LevelGenerator
