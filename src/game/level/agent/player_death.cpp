/*
 * Switches a cage, laser particles and the body on or off to show how the agent was caught, and
 * puts all three back on OnGoHome.
 */
#include "game/level/agent/player_death.h"

#include "engine/math/math.h"
#include "engine/math/random.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/level/characters/guy.h"
#include "game/level/flow/game_flow.h"

namespace Ostrel {

void PlayerDeath::Describe(engine::TypeBuilder<PlayerDeath>& type) {
  type.Field("cage", &PlayerDeath::cage)
      .Field("laserParticles", &PlayerDeath::laserParticles)
      .Field("playerModel", &PlayerDeath::playerModel)
      .Operation("OnCameraDeath", &PlayerDeath::OnCameraDeath)
      .Operation("OnLaserDeath", &PlayerDeath::OnLaserDeath);
}

void PlayerDeath::OnWake() {
  _guy = GetComponent<Guy>();
  GameFlow::Event::OnGoHome().Add(this, &PlayerDeath::ResetDeathElements);
}

void PlayerDeath::OnCameraDeath() {
  // An agent already out of play keeps the look it has, so a later hazard does not add a second
  // one.
  if (_guy->IsOutOfPlay()) return;
  engine::Transform& bars = cage->GetTransform();
  // Turns the cage about its own up axis from where it stands. The reset does not undo this, so
  // turns add up: 90 and then 300 degrees leave it at 30.
  bars.SetLocalRotation(bars.LocalRotation() *
                        engine::AngleAxis(static_cast<float>(engine::Random::Shared().Range(0, 360)), engine::kUp));
  cage->SetActive(true);
}

void PlayerDeath::OnLaserDeath() {
  if (_guy->IsOutOfPlay()) return;
  laserParticles->SetActive(true);
  playerModel->SetActive(false);
}

void PlayerDeath::ResetDeathElements() {
  cage->SetActive(false);
  laserParticles->SetActive(false);
  playerModel->SetActive(true);
}

}  // namespace Ostrel
