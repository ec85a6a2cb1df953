/*
 * Hands this generator to its three assets, which is how a chooser reaches the picker. The assets
 * are shared, so they refer to whichever generator was initialised last.
 */
#include "game/level/generator/level_generator_behaviour.h"

namespace Corvana::Services::GameTools::LevelGenerator {

void LevelGeneratorBehaviour::Describe(engine::TypeBuilder<LevelGeneratorBehaviour>& type) {
  type.Field("PatternPicker", &LevelGeneratorBehaviour::_picker)
      .Field("PatternChooser", &LevelGeneratorBehaviour::_chooser)
      .Field("PatternSpawner", &LevelGeneratorBehaviour::_spawner);
}

void LevelGeneratorBehaviour::Init() {
  _picker->Init(this);
  _spawner->Init(this);
  _chooser->Init(this);
}

}  // namespace Corvana::Services::GameTools::LevelGenerator
