#pragma once

#include "game/level/generator/generator_parts.h"

namespace Corvana::Services::GameTools::LevelGenerator {

/// A deck's share of a draw.
struct ProceduralInfiniteWeight {
  static void Describe(engine::TypeBuilder<ProceduralInfiniteWeight>& type);

  std::string DeckName;
  float Weight = 0;
};

/// The decks that are drawn from up to a score.
struct ProceduralInfiniteConfig {
  static void Describe(engine::TypeBuilder<ProceduralInfiniteConfig>& type);

  /// Draws from the shared generator, by weight.
  const std::string& RandomDeckName() const;

  std::string Description;
  int UntilScore = 0;
  std::vector<ProceduralInfiniteWeight> Probabilities;
};

/// An endless level: the scripted patterns first, then decks according to the request's "score".
class InfiniteChooser final : public PatternChooser {
 public:
  static void Describe(engine::TypeBuilder<InfiniteChooser>& type);

  void Init(engine::Ref<LevelGeneratorBehaviour> generator) override;
  Pattern GetPattern(const RequestData& data) override;

  std::vector<Pattern> ScriptedPatterns;  ///< Without a configuration, the last repeats for ever.
  std::vector<ProceduralInfiniteConfig> ProceduralConfigs;

 private:
  int nbSpawned = 0;
};

}  // namespace Corvana::Services::GameTools::LevelGenerator
