#include "game/progression/wallet/collectible_key.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "game/level/agent/agent_tag.h"
#include "game/progression/wallet/wallet.h"

namespace Ostrel {

void CollectibleKey::Describe(engine::TypeBuilder<CollectibleKey>& type) {
  type.Field("collected", &CollectibleKey::collected);
}

void CollectibleKey::OnTriggerEnter(engine::Collider& other) {
  if (collected || !IsAgent(other)) return;
  collected = true;
  GetComponent<engine::Animator>()->SetBool("Collected", true);
  Wallet::Instance()->AddKey(1);
}

}  // namespace Ostrel
