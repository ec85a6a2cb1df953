/*
 * Declares a chooser whose mode selects between a single pattern and a list that is walked in a
 * circle.
 */
#pragma once

#include "game/level/generator/generator_parts.h"

namespace Corvana::Services::GameTools::LevelGenerator {

/// Repeats one pattern, or one list of them, whatever is asked.
class DebugChooser final : public PatternChooser {
 public:
  enum class DEBUG_MODE { PATTERN, LEVEL };

  static void Describe(engine::TypeBuilder<DebugChooser>& type);

  void Init(engine::Ref<LevelGeneratorBehaviour> generator) override;
  Pattern GetPattern(const RequestData& data) override;

  // Selects which of the two fields below is read; the other is ignored.
  DEBUG_MODE DebugMode = DEBUG_MODE::PATTERN;
  Pattern DebugPattern;
  std::vector<Pattern> DebugLevel;

 private:
  // Counts the answers given from the list since Init; PATTERN mode does not advance it.
  std::size_t nbSpawned = 0;
};

void Describe(engine::TypeBuilder<DebugChooser::DEBUG_MODE>& type);

}  // namespace Corvana::Services::GameTools::LevelGenerator
