#pragma once

#include "engine/scene/behaviour.h"
#include "game/level/presentation/color_palette.h"

/// Replaces its children by the current building's version of a decoration.
class DynamicProps final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<DynamicProps>& type);

  void Spawn(engine::Ref<engine::Template> prop);

  /// Does not leave the old children until the end of the frame.
  void SpawnPropImmediately();

  engine::Ref<TemplateReference> TemplateToInstantiate;

 private:
  void OnStart() override;
};
