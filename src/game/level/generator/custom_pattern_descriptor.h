#pragma once

#include "game/level/generator/pattern_descriptor.h"

namespace Ostrel {

/// A pattern that is simply shown when it is spawned and destroyed when it is despawned.
class CustomPatternDescriptor final : public Corvana::Services::GameTools::LevelGenerator::PatternDescriptor {
 public:
  void AfterSpawn() override { Owner().SetActive(true); }
  void BeforeDespawn() override { engine::Destroy(Owner()); }
};

}  // namespace Ostrel
