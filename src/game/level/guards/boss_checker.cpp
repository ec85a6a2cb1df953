/*
 * Polls the building number in a routine that starts whenever the object is enabled, and swaps two
 * icons to match. A new number therefore shows at the next check, about five seconds later at
 * most.
 */
#include "game/level/guards/boss_checker.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "game/level/variables/variable_ref.h"

namespace Ostrel {

namespace {

constexpr int kBuildingsPerBoss = 5;
constexpr float kCheckInterval = 5.0f;

}  // namespace

void BossChecker::Describe(engine::TypeBuilder<BossChecker>& type) {
  type.Field("_currentBuildingId", &BossChecker::_currentBuildingId)
      .Field("_moneyIcon", &BossChecker::_moneyIcon)
      .Field("_bossIcon", &BossChecker::_bossIcon);
}

engine::Routine BossChecker::Check() {
  for (;;) {
    // Buildings 5 and 10 leave no remainder and show the boss; 7 leaves 2 and shows the money.
    const bool boss = _currentBuildingId->Value % kBuildingsPerBoss == 0;
    _bossIcon->Owner().SetActive(boss);
    _moneyIcon->Owner().SetActive(!boss);
    co_await engine::Seconds{kCheckInterval};
  }
}

}  // namespace Ostrel
