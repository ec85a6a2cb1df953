/*
 * Pays one key into the wallet when the agent reaches it, by either of two routes that both end in
 * `Collect`. Each frame tests whether the agent is drawn over the key, and the trigger reports
 * body contact; `collected` is checked by both, so whichever comes first shuts out the other.
 */
#include "game/progression/wallet/collectible_key.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "game/level/agent/agent_tag.h"
#include "game/level/agent/drawn_over.h"
#include "game/level/flow/game_flow.h"
#include "game/progression/wallet/wallet.h"

namespace Ostrel {

void CollectibleKey::Describe(engine::TypeBuilder<CollectibleKey>& type) {
  type.Field("collected", &CollectibleKey::collected).Field("_drawnAs", &CollectibleKey::_drawnAs);
}

void CollectibleKey::OnWake() {
  if (_drawnAs) _drawing = _drawnAs->GetComponentsInChildren<engine::Renderer>();
}

void CollectibleKey::OnUpdate() {
  if (!collected && IsDrawnUnderTheAgent()) Collect();
}

void CollectibleKey::OnTriggerEnter(engine::Collider& other) {
  if (!collected && IsAgent(other)) Collect();
}

bool CollectibleKey::IsDrawnUnderTheAgent() const {
  // `_drawnAs` is tested first because it is dereferenced last. The trigger route has no such
  // check of the game status.
  return _drawnAs && GameFlow::Status() == GameFlowStatus::Game && IsAgentDrawnOver(*_drawnAs, _drawing, true);
}

void CollectibleKey::Collect() {
  collected = true;
  GetComponent<engine::Animator>()->SetBool("Collected", true);
  Wallet::Instance()->AddKey(1);
}

}  // namespace Ostrel
