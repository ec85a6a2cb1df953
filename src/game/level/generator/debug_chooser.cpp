/*
 * Answers from its own mode and lists without reading the request, and starts the list again at
 * each Init.
 */
#include "game/level/generator/debug_chooser.h"

namespace Corvana::Services::GameTools::LevelGenerator {

void Describe(engine::TypeBuilder<DebugChooser::DEBUG_MODE>& type) {
  type.Value("PATTERN", DebugChooser::DEBUG_MODE::PATTERN).Value("LEVEL", DebugChooser::DEBUG_MODE::LEVEL);
}

void DebugChooser::Describe(engine::TypeBuilder<DebugChooser>& type) {
  type.Base<PatternChooser>()
      .Field("DebugMode", &DebugChooser::DebugMode)
      .Field("DebugPattern", &DebugChooser::DebugPattern)
      .Field("DebugLevel", &DebugChooser::DebugLevel);
}

void DebugChooser::Init(engine::Ref<LevelGeneratorBehaviour> generator) {
  nbSpawned = 0;
  PatternChooser::Init(generator);
}

Pattern DebugChooser::GetPattern(const RequestData& /*data*/) {
  if (DebugMode == DEBUG_MODE::PATTERN) return DebugPattern;
  // With three patterns, five calls give entries 0, 1, 2, 0 and 1. An empty list gives a null
  // pattern, and testing for it first avoids a remainder by zero.
  return DebugLevel.empty() ? nullptr : DebugLevel[nbSpawned++ % DebugLevel.size()];
}

}  // namespace Corvana::Services::GameTools::LevelGenerator
