/*
 * Plays the game scene by touch from a chosen save. `Begin` keeps the wanted state and starts the
 * game, `Configure` turns it into a hook that writes the save before the first scene loads, and
 * the other methods touch controls or read the result. State is read both from the live objects
 * and from the save file, and `Tiles` checks that the two agree.
 */
#include "support/home_test.h"

#include "app/host/substitute_host.h"
#include "drive/controls.h"
#include "drive/home_bot.h"
#include "drive/interface_report.h"
#include "drive/touch.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/file_store.h"
#include "framework/data/store/data_save.h"
#include "game/progression/merge/compound_controller.h"
#include "game/progression/merge/compound_grid.h"
#include "game/progression/merge/drag_sprite.h"
#include "game/progression/record/game_data_manager.h"
#include "game/progression/record/save_format.h"
#include "game/progression/screens/main_panel.h"
#include "game/progression/wallet/wallet.h"

namespace {

using Corvana::Services::CustomUserData::DataSave;

/// Long enough for the host's answer and for a carousel to come to rest.
constexpr double kSettleSeconds = 0.3;

}  // namespace

void HomeTest::Configure(engine::EngineSetup& setup) {
  // Each launch comes through here, but the state is taken out below on the first one. A
  // `Relaunch` thus keeps what the game itself has saved.
  if (!_toSave) return;
  setup.beforeFirstScene.push_back([saved = *std::exchange(_toSave, {})] {
    PlayerData player{.curWeapon = saved.highest,
                      .hightWeapon = saved.highest,
                      .key = saved.keys,
                      .doubleEarningCount = saved.boosts,
                      .skinUnLockType = {{0, true}}};
    // The list counts from 0 and the record's slots from 1: tiles {3, 0, 2} put level 3 in slot 1,
    // 0 in slot 2 and 2 in slot 3.
    for (int i = 0; i < std::ssize(saved.tiles); ++i) player.weaponLeveGrid[i + 1] = saved.tiles[i];
    engine::FileStore::Replace(GameDataManager::SaveFileName, SaveFormat::Encode({std::nullopt, player}));
    SaveGuideState(saved.step);
    DataSave::Set("GoldCount", saved.gold);
    // Buildings and floors are saved counted from 0, so building 1 is stored as 0.
    DataSave::Set("StageNumber", saved.building - 1);
    DataSave::Set("FloorNumber", saved.floor - 1);
  });
}

void HomeTest::Begin(Saved saved) {
  // Must come before `SetUp`, which launches the game.
  _toSave = std::move(saved);
  GameTest::SetUp();
  Wait(0.1);
}

void HomeTest::Relaunch() {
  Restart();
  Wait(0.1);
}

GameDataManager& HomeTest::Record() { return *GameDataManager::Instance(); }

CompoundController& HomeTest::Grid() { return *CompoundController::Instance(); }

GUIDE_STATE HomeTest::Step() { return SavedGuideState(); }

LargeNum HomeTest::Gold() { return Ostrel::Wallet::Instance()->Gold(); }

std::vector<int> HomeTest::Tiles() {
  std::vector<int> levels;
  PlayerData saved = OnDisk();
  for (const auto& slot : Grid().grids) {
    // An empty slot counts as level 0. Hidden slots are compared with the record too, but are left
    // out of the result.
    const int level = slot->weapon ? slot->weapon->weaponLevel : 0;
    EXPECT_EQ(saved.weaponLeveGrid[slot->index], level) << "in slot " << slot->index;
    if (slot->Owner().ActiveSelf()) levels.push_back(level);
  }
  return levels;
}

PlayerData HomeTest::OnDisk() {
  // Either `value()` throws when there is no file to read or no player data in it, which ends the
  // test there.
  return SaveFormat::Decode(engine::FileStore::Read(GameDataManager::SaveFileName).value()).playerData.value();
}

// Slot 1 is `grids[0]`. A number outside the grid throws.
engine::Vec2 HomeTest::Slot(int number) { return drive::PointOf(*Grid().grids.at(number - 1)); }

engine::Vec2 HomeTest::At(std::string_view path) {
  return drive::PointOf(*MainPanel::Instance()->GetTransform().Find(path));
}

void HomeTest::DragTile(int from, engine::Vec2 to) { drive::Drag(*driver, Slot(from), to); }

void HomeTest::Merge(int from, int to) {
  DragTile(from, Slot(to));
  Wait(0.7);
}

void HomeTest::Tap(std::string_view pathEnding) {
  EXPECT_TRUE(drive::TapControl(*driver, pathEnding)) << pathEnding << " is out of reach";
  Wait(kSettleSeconds);
}

bool HomeTest::CanTap(std::string_view pathEnding) {
  // A control that is listed but out of reach does not count.
  return std::ranges::any_of(drive::ListControls(), [&](const auto& control) {
    return control.reachable && control.path.ends_with(pathEnding);
  });
}

void HomeTest::QuitAdvert() { Tap("/Close"); }

int HomeTest::HostCalls(std::string_view text) {
  // The cast throws if the game runs on another kind of host.
  const auto& calls = dynamic_cast<app::SubstituteHost&>(*engine::CurrentHost()).Calls();
  return static_cast<int>(
      std::ranges::count_if(calls, [&](const std::string& call) { return call.find(text) != call.npos; }));
}
