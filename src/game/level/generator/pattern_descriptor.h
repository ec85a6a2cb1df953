#pragma once

#include "engine/scene/behaviour.h"

namespace Corvana::Services::GameTools::LevelGenerator {

/// The root of a piece of level that the generator lays end to end with others.
class PatternDescriptor : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<PatternDescriptor>& type) {
    type.Field("endPoint", &PatternDescriptor::endPoint);
  }

  /// Where the next pattern starts, and which way it faces.
  engine::Ref<engine::Transform> EndPoint() const { return endPoint; }

  virtual void AfterSpawn() = 0;
  virtual void BeforeDespawn() = 0;

 private:
  engine::Ref<engine::Transform> endPoint;
};

using Pattern = engine::Ref<PatternDescriptor>;

}  // namespace Corvana::Services::GameTools::LevelGenerator
