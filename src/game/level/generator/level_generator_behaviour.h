#pragma once

#include "engine/base/text.h"
#include "game/level/generator/generator_parts.h"

namespace Corvana::Services::GameTools::LevelGenerator {

/// Builds a level of chained patterns below its object, with a chooser, a picker and a spawner.
class LevelGeneratorBehaviour final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<LevelGeneratorBehaviour>& type);

  void Init();

  /// Spawns the pattern that the chooser gives for `data`, and returns the copy.
  Pattern Spawn(const RequestData& data) { return _spawner->SpawnPattern(_chooser->GetPattern(data)); }

  /// Empty when the asset is not set. They throw `InvalidCastError` when it is not a `T`.
  template <class T = PatternPicker>
  engine::Ref<T> GetPicker() const {
    return Cast<T>(_picker);
  }
  template <class T = PatternChooser>
  engine::Ref<T> GetChooser() const {
    return Cast<T>(_chooser);
  }
  template <class T = PatternSpawner>
  engine::Ref<T> GetSpawner() const {
    return Cast<T>(_spawner);
  }

 private:
  void OnWake() override { Init(); }

  template <class T>
  static engine::Ref<T> Cast(engine::Ref<engine::Asset> asset) {
    const engine::Ref<T> cast = asset.As<T>();
    if (asset && !cast) throw engine::InvalidCastError(asset->Path() + " is not a " + engine::NameOfClass(typeid(T)));
    return cast;
  }

  engine::Ref<PatternPicker> _picker;
  engine::Ref<PatternChooser> _chooser;
  engine::Ref<PatternSpawner> _spawner;
};

}  // namespace Corvana::Services::GameTools::LevelGenerator
