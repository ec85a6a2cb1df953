/*
 * Chains copies of patterns below the generator by remembering where the last one ended, and keeps
 * the list of copies so that they can be despawned together.
 */
#include "game/level/generator/classic_spawner.h"

#include "game/level/generator/level_generator_behaviour.h"

namespace Corvana::Services::GameTools::LevelGenerator {

Pattern ClassicSpawner::SpawnPattern(Pattern pattern) {
  const engine::Vec3 position = previousEnd ? previousEnd->Position() : engine::Vec3{0};
  const engine::Quat rotation = previousEnd ? previousEnd->Rotation() : engine::kNoRotation;
  const Pattern instance = engine::Instantiate(pattern, position, rotation, levelGeneratorInstance->GetTransform());
  currentPatternList.push_back(instance);
  // A pattern without an end point leaves the old one in place, so the next copy starts where this
  // one did.
  if (instance->EndPoint()) previousEnd = instance->EndPoint();
  instance->AfterSpawn();
  return instance;
}

void ClassicSpawner::DespawnAll() {
  // The list is emptied before the first callback, so a copy spawned during the loop joins the new
  // list.
  for (const Pattern& instance : std::exchange(currentPatternList, {})) {
    if (instance) instance->BeforeDespawn();
  }
}

}  // namespace Corvana::Services::GameTools::LevelGenerator
