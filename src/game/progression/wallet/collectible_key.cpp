#include "game/progression/wallet/collectible_key.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/screen_outline.h"
#include "engine/scene/scene_object.h"
#include "game/level/agent/agent_tag.h"
#include "game/level/agent/player_skinner.h"
#include "game/level/characters/character_model.h"
#include "game/level/flow/game_flow.h"
#include "game/progression/wallet/wallet.h"

namespace Ostrel {
namespace {

/// Along the floor, in units. A figure farther from the key than this is never drawn over it, and is not projected.
constexpr float kNearby = 3.0f;

}  // namespace

void CollectibleKey::Describe(engine::TypeBuilder<CollectibleKey>& type) {
  type.Field("collected", &CollectibleKey::collected).Field("_drawnAs", &CollectibleKey::_drawnAs);
}

void CollectibleKey::OnUpdate() {
  if (!collected && IsDrawnUnderTheAgent()) Collect();
}

void CollectibleKey::OnTriggerEnter(engine::Collider& other) {
  if (!collected && IsAgent(other)) Collect();
}

bool CollectibleKey::IsDrawnUnderTheAgent() const {
  if (!_drawnAs || GameFlow::Status() != GameFlowStatus::Game) return false;
  const engine::Ref<engine::Camera> camera = engine::Camera::Main();
  const auto skinner = PlayerSkinner::Instance();
  const engine::Ref<engine::SceneObject> agent = skinner ? skinner->CurrentPlayer() : nullptr;
  if (!camera || !agent) return false;
  const engine::Vec3 offset = agent->GetTransform().Position() - GetTransform().Position();
  if (glm::length(engine::Vec2(offset.x, offset.z)) > kNearby) return false;
  const engine::Ref<CharacterModel> figure = agent->GetComponentInChildren<CharacterModel>();
  return figure &&
         engine::ScreenOutline::Of(*camera, figure->Owner()).Overlaps(engine::ScreenOutline::Of(*camera, *_drawnAs));
}

void CollectibleKey::Collect() {
  collected = true;
  GetComponent<engine::Animator>()->SetBool("Collected", true);
  Wallet::Instance()->AddKey(1);
}

}  // namespace Ostrel
