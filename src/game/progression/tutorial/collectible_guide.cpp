/*
 * Switches the guide panel's tip the first time the agent enters the trigger, and destroys its
 * object on waking once the tutorial is over.
 */
#include "game/progression/tutorial/collectible_guide.h"

#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "game/level/agent/agent_tag.h"
#include "game/progression/screens/ui_manager.h"
#include "game/progression/tutorial/guide_panel.h"

void CollectibleGuide::Describe(engine::TypeBuilder<CollectibleGuide>& type) {
  type.Field("collected", &CollectibleGuide::collected);
}

void CollectibleGuide::OnWake() {
  if (IsTutorialOver()) engine::Destroy(Owner());
}

void CollectibleGuide::OnTriggerEnter(engine::Collider& other) {
  // Other colliders leave the flag unset, so the agent can still set it off later.
  if (collected || !Ostrel::IsAgent(other)) return;
  collected = true;
  UIManager::Instance()->guidPanel->SetTip2Label();
}
