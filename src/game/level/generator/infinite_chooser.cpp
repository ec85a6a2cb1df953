/*
 * Serves the scripted patterns in order, then picks a configuration by score, draws a deck name
 * from it by weight and asks the generator's picker for a pattern of that deck. Init restarts the
 * script and supplies the generator, so it has to come before the first procedural pattern.
 */
#include "game/level/generator/infinite_chooser.h"

#include "engine/math/random.h"
#include "game/level/generator/level_generator_behaviour.h"

namespace Corvana::Services::GameTools::LevelGenerator {

void ProceduralInfiniteWeight::Describe(engine::TypeBuilder<ProceduralInfiniteWeight>& type) {
  type.Field("DeckName", &ProceduralInfiniteWeight::DeckName).Field("Weight", &ProceduralInfiniteWeight::Weight);
}

void ProceduralInfiniteConfig::Describe(engine::TypeBuilder<ProceduralInfiniteConfig>& type) {
  type.Field("Description", &ProceduralInfiniteConfig::Description)
      .Field("UntilScore", &ProceduralInfiniteConfig::UntilScore)
      .Field("Probabilities", &ProceduralInfiniteConfig::Probabilities);
}

const std::string& ProceduralInfiniteConfig::RandomDeckName() const {
  float sum = 0;
  for (const auto& entry : Probabilities) sum += entry.Weight;
  const float drawn = engine::Random::Shared().Range(0.0f, sum);

  float total = 0;
  // The running total grows as the entries are visited in order. With weights 1, 3 and 6, a draw
  // of 3.5 passes the total 1 and stops at 4, the second deck.
  return FirstOrLast(Probabilities, [&](const auto& entry) { return drawn <= (total += entry.Weight); }).DeckName;
}

void InfiniteChooser::Describe(engine::TypeBuilder<InfiniteChooser>& type) {
  type.Base<PatternChooser>()
      .Field("ScriptedPatterns", &InfiniteChooser::ScriptedPatterns)
      .Field("ProceduralConfigs", &InfiniteChooser::ProceduralConfigs);
}

void InfiniteChooser::Init(engine::Ref<LevelGeneratorBehaviour> generator) {
  nbSpawned = 0;
  PatternChooser::Init(generator);
}

Pattern InfiniteChooser::GetPattern(const RequestData& data) {
  // The count moves only on this branch. Without configurations it runs past the end of the
  // script, and the clamp holds it at the last pattern.
  if (nbSpawned < std::ssize(ScriptedPatterns) || ProceduralConfigs.empty()) {
    return ClampElement(ScriptedPatterns, nbSpawned++);
  }
  const int score = std::get<int>(data.at("score"));
  // The limits need to ascend, since the first that fits wins. With limits 10 and 50, a score of
  // 10 takes the first, and 11 or 80 the second.
  const auto& config = FirstOrLast(ProceduralConfigs, [&](const auto& entry) { return entry.UntilScore >= score; });
  return levelGeneratorInstance->GetPicker()->GetPattern({{"name", config.RandomDeckName()}});
}

}  // namespace Corvana::Services::GameTools::LevelGenerator
