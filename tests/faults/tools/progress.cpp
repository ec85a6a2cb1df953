/*
 * Describes a player's progress as two texts, from the running game or from a data folder, so that
 * the two can be compared for equality. Both ways go through RecordText and StandingText, which
 * keeps their wording identical; a value added to one source must be added to the other as well.
 */
#include "faults/tools/progress.h"

#include <fmt/ranges.h>

#include <ostream>

#include "app/start_up.h"
#include "drive/temporary_folder.h"
#include "engine/storage/file_store.h"
#include "framework/data/store/data_save.h"
#include "game/level/floors/stage_controller.h"
#include "game/progression/record/game_data_manager.h"
#include "game/progression/record/save_format.h"
#include "game/progression/screens/ui_manager.h"
#include "game/progression/tutorial/guide_panel.h"
#include "game/progression/wallet/wallet.h"

namespace {

using Corvana::Services::CustomUserData::DataSave;

/// The weapon in hand is left out: a trial changes it without a save.
std::string RecordText(PlayerData player) {
  // A weapon slot at 0 and a missing slot then give the same text. The player is passed by value,
  // so the game's own record keeps its slots.
  std::erase_if(player.weaponLeveGrid, [](const auto& slot) { return slot.second == 0; });
  return fmt::format("keys {}, highest {}, tiles {}, bought {}, skin {} of {}", player.key, player.hightWeapon,
                     player.weaponLeveGrid, player.weaponBuyCount, player.curSkin, player.skinUnLockType);
}

// Building and floor come in counted from zero: 0 and 2 read "building 1, floor 3".
std::string StandingText(int building, int floor, GUIDE_STATE step, const std::string& gold) {
  return fmt::format("building {}, floor {}, step {}, gold {}", building + 1, floor + 1, static_cast<int>(step), gold);
}

}  // namespace

Progress Progress::Live() {
  const auto stage = Ostrel::LevelDesign::StageController::Instance();
  return {RecordText(GameDataManager::Instance()->GetPlayerData()),
          StandingText(stage->BuildingReached(), stage->CurrentFloorId(), UIManager::Instance()->guidPanel->State(),
                       Ostrel::Wallet::Instance()->Gold().ToString())};
}

Progress Progress::StoredIn(const std::filesystem::path& dataFolder) {
  // Opening the preferences tidies them up, and that is the game's to do.
  const drive::TemporaryFolder copy;
  // Without the recursive option this copies the folder's own files but not its subfolders.
  std::filesystem::copy(dataFolder, copy.Path());
  // The engine has to exist before the reads below, which name no folder themselves. Declared
  // after the copy, it is also destroyed before the copy is.
  const engine::Engine engine(app::MakeSetup({.dataFolder = copy.Path()}));
  const SaveData save = SaveFormat::Decode(engine::FileStore::Read(GameDataManager::SaveFileName).value());
  return {RecordText(save.playerData.value()),
          StandingText(DataSave::Get<int>("StageNumber"), DataSave::Get<int>("FloorNumber"), SavedGuideState(),
                       DataSave::Get<std::string>("GoldCount"))};
}

std::ostream& operator<<(std::ostream& stream, const Progress& progress) {
  return stream << progress.standing << "; " << progress.record;
}
