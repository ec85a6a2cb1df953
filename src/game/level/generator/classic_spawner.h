#pragma once

#include "game/level/generator/generator_parts.h"

namespace Corvana::Services::GameTools::LevelGenerator {

/// Lays each pattern at the end point of the one before, or at the origin when that is gone.
class ClassicSpawner final : public PatternSpawner {
 public:
  static void Describe(engine::TypeBuilder<ClassicSpawner>& type) { type.Base<PatternSpawner>(); }

  Pattern SpawnPattern(Pattern pattern) override;
  void DespawnAll() override;
  void SetPreviousEndTransform(engine::Ref<engine::Transform> end) { previousEnd = end; }

 private:
  engine::Ref<engine::Transform> previousEnd;
};

}  // namespace Corvana::Services::GameTools::LevelGenerator
