/*
 * Selects the boss's look by name from the level's current palette, once Boss::OnStart asks for
 * it.
 */
#include "game/level/guards/boss_skinner.h"

#include <string>

#include "engine/scene/scene_object.h"
#include "game/level/presentation/color_controller.h"
#include "game/level/presentation/color_palette.h"

namespace Ostrel {

void BossSkinner::Describe(engine::TypeBuilder<BossSkinner>& type) {
  type.Field("_skinList", &BossSkinner::_skinList).Operation("Init", &BossSkinner::Init);
}

void BossSkinner::Init() {
  const std::string& name = engine::FindObjectOfType<ColorController>()->GetCurrentPalette()->bossCharacterMesh;
  // The names have to match exactly, and if none does, every skin in the list ends up hidden.
  for (const engine::Ref<engine::SceneObject>& skin : _skinList) skin->SetActive(skin->Name() == name);
}

}  // namespace Ostrel
