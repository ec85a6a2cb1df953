#pragma once

#include "game/level/generator/generator_parts.h"

namespace Corvana::Services::GameTools::LevelGenerator {

/// A named list of patterns.
struct DeckDescritption {
  static void Describe(engine::TypeBuilder<DeckDescritption>& type);

  std::string Name;
  std::vector<Pattern> Patterns;
};

/// Picks from named decks. "name" is one name, several with commas between them, or "RANDOM" for any deck; "index" is
/// clamped to the deck, and drawn at random when it is absent or negative.
class DeckPicker final : public PatternPicker {
 public:
  static void Describe(engine::TypeBuilder<DeckPicker>& type);

  Pattern GetPattern(const RequestData& data, RequestData& output) override;
  Pattern GetPattern(const RequestData& data) override;

  std::vector<DeckDescritption> Decks;

 private:
  DeckDescritption GetDeck(const std::string& names) const;
};

}  // namespace Corvana::Services::GameTools::LevelGenerator
