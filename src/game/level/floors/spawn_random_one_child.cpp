/*
 * Hides all children on wake, then shuffles them on start and shows the first. At least one child
 * is needed, since at(0) throws on an empty list.
 */
#include "game/level/floors/spawn_random_one_child.h"

#include "framework/core/extensions/array_extension.h"
#include "framework/core/extensions/scene_object_extensions.h"

namespace Ostrel::LevelDesign {

using namespace Corvana::Tools::Extensions;

void SpawnRandomOneChild::OnWake() {
  _children = SceneObjectExtensions::GetChildren(Owner());
  for (const auto& child : _children) child->SetActive(false);
}

void SpawnRandomOneChild::OnStart() {
  ArrayExtension::Shuffle(_children);
  _children.at(0)->SetActive(true);
}

}  // namespace Ostrel::LevelDesign
