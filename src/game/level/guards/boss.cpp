/*
 * Gives a boss his life at start, shows it on a bar as hits arrive, and turns his death into gold
 * and a won building. OnWake finds the components that OnStart then sets up and listens to. The
 * bar may be shared with another boss, so it is hidden on destruction only when no other boss
 * holds it.
 */
#include "game/level/guards/boss.h"

#include <fmt/format.h>

#include <algorithm>
#include <string_view>

#include "engine/base/errors.h"
#include "engine/scene/scene_object.h"
#include "game/level/agent/player_shooter.h"
#include "game/level/characters/guy.h"
#include "game/level/characters/hp_bar.h"
#include "game/level/combat/guy_shooter.h"
#include "game/level/combat/weapon_data.h"
#include "game/level/flow/my_game_controller.h"
#include "game/level/paths/patrol.h"
#include "game/level/variables/variable_ref.h"

namespace Ostrel {

namespace {

constexpr int kBaseLife = 5;
// Building 1 gives 15 + 5 = 20 and building 2 gives 35, before the caps in OnStart.
constexpr int kLifePerBuilding = 15;
constexpr int kMostShots = 14;

}  // namespace

void Boss::Describe(engine::TypeBuilder<Boss>& type) {
  type.Field("_currentBuildingId", &Boss::_currentBuildingId)
      .Field("_maxHp", &Boss::_maxHp)
      .Field("_hpBar", &Boss::_hpBar)
      .Field("BossSkinner", &Boss::BossSkinner)
      .Field("_hp", &Boss::_hp);
}

namespace {

/// The bar of the level's interface that shows the life of a boss without a bar of his own.
constexpr std::string_view kInterfaceBarTag = "BossLife";

engine::Ref<HpBar> FindInterfaceBar() {
  // The search includes inactive bars because a boss's death or removal deactivates the bar's
  // object.
  for (const auto& bar : engine::FindObjectsOfType<HpBar>(engine::Inactive::Include)) {
    if (bar->Owner().Tag() == kInterfaceBarTag) return bar;
  }
  throw engine::NullReferenceError(fmt::format("a boss has no life bar, and none is tagged \"{}\"", kInterfaceBarTag));
}

}  // namespace

void Boss::OnWake() {
  _guy = GetComponent<Guy>();
  _guyShooter = GetComponent<GuyShooter>();
}

void Boss::OnStart() {
  const int damage = engine::FindObjectOfType<PlayerShooter>()->Shooter()->Weapon->Damage;
  // The smallest of three wins. In building 1 with a damage of 1 and a maximum of 25, the
  // candidates are 20, 14 and 25, so he gets 14; in building 2 with a damage of 3 they are 35, 42
  // and 25, so he gets 25.
  _hp = std::min({kLifePerBuilding * _currentBuildingId->Value + kBaseLife, kMostShots * damage, _maxHp});
  _guy->SetLifeCount(_hp);
  _guy->OnHit.Add(this, &Boss::OnHit);
  _guy->OnDead.Add(this, &Boss::OnDead);
  if (_guyShooter) _guyShooter->SetIsShooting(true);
  if (!_hpBar) _hpBar = FindInterfaceBar();
  _hpBar->Init(_hp);
  BossSkinner->Init();
}

void Boss::OnDestroy() {
  // A retry's boss may have taken the bar already.
  const auto bosses = engine::FindObjectsOfType<Boss>();
  const bool isAlone =
      std::ranges::all_of(bosses, [&](const auto& boss) { return boss == this || boss->_hpBar != _hpBar; });
  // The bar can be empty here if he is destroyed before his start has found one.
  if (_hpBar && isAlone) _hpBar->Owner().SetActive(false);
}

void Boss::OnHit(engine::Vec3) { _hpBar->SetLife(_guy->LifeCount()); }

void Boss::OnDead(engine::Vec3) {
  if (const auto patrol = GetComponent<Patrol>()) patrol->Stop();
  _hpBar->Owner().SetActive(false);
  _bounty.Pay();
  MyGameController::Instance()->WinGame();
}

}  // namespace Ostrel
