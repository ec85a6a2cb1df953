/*
 * Swaps the object's children for the template now in its slot, once at start and again on demand.
 */
#include "game/level/presentation/dynamic_props.h"

#include "engine/assets/template.h"
#include "framework/core/extensions/scene_object_extensions.h"

using Corvana::Tools::Extensions::SceneObjectExtensions::GetChildren;

void DynamicProps::Describe(engine::TypeBuilder<DynamicProps>& type) {
  type.Field("TemplateToInstantiate", &DynamicProps::TemplateToInstantiate)
      .Operation("SpawnPropImmediately", &DynamicProps::SpawnPropImmediately);
}

void DynamicProps::OnStart() {
  // The old children go before `Spawn`; the other way round, the new prop would be among those
  // destroyed.
  for (const auto& child : GetChildren(Owner())) engine::Destroy(child);
  Spawn(TemplateToInstantiate->Value);
}

void DynamicProps::SpawnPropImmediately() {
  for (const auto& child : GetChildren(Owner())) engine::DestroyImmediate(child);
  Spawn(TemplateToInstantiate->Value);
}

void DynamicProps::Spawn(engine::Ref<engine::Template> prop) {
  // The prop becomes a child of this object and sits exactly at its origin.
  engine::Instantiate(prop, GetTransform())->GetTransform().SetLocalPosition({0, 0, 0});
}
