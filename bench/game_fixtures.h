#pragma once

#include <algorithm>

#include "drive/driver.h"
#include "engine/assets/resources.h"
#include "engine/storage/file_store.h"
#include "game/level/floors/stage_controller.h"
#include "game/progression/record/game_data_manager.h"
#include "game/progression/record/save_format.h"
#include "game/progression/tutorial/guide_state.h"

/// Warnings and worse only, as every benchmark of the real game prints.
inline void QuietLog(engine::EngineSetup& setup) { setup.printedLogLevel = engine::LogLevel::Warning; }

/// The real game at home, before a floor of the three rooms that hold the most objects: the most a generated one has.
class BusiestFloor : public drive::Driver {
 public:
  BusiestFloor() : Driver({}, QuietLog) {
    using Ostrel::LevelDesign::RoomPattern;
    Ostrel::LevelDesign::Rooms rooms;
    for (const char* folder : {"rooms/relaxed", "rooms/tense", "rooms/hacking"}) {
      for (const std::string& path : engine::Resources::List(folder))
        rooms.push_back(engine::Resources::Load<RoomPattern>(path));
    }
    std::ranges::stable_sort(rooms, std::greater(), [](const engine::Ref<RoomPattern>& room) {
      return room->GetComponentsInChildren<engine::Transform>().size();
    });

    // Every floor below the boss, so that a run that passes one goes on to another like it.
    auto& floors = engine::Resources::Load<Ostrel::LevelDesign::Building>("buildings/first")->floors;
    for (std::size_t floor = 0; floor + 1 < floors.size(); ++floor) {
      auto& plan = floors[floor].rooms;
      plan = {plan.front(), rooms[0], rooms[1], rooms[2], plan.back()};
    }
    SaveGuideState(GUIDE_STATE::END);
    Wait(10);
  }
};

/// A late game: every slot is taken, and no two tiles can merge.
inline PlayerData FullRecord() {
  PlayerData player{.hightWeapon = 24, .key = 50, .weaponBuyCount = std::vector<int>(20, 9)};
  for (int slot = 1; slot <= PlayerData::kSlots; ++slot) player.weaponLeveGrid[slot] = slot + 12;
  for (int skin = 0; skin < 8; ++skin) player.skinUnLockType[skin] = true;
  return player;
}

/// The real game at home with a full record and the tutorial done, a second after its scene loaded.
class FullHome : public drive::Driver {
 public:
  FullHome()
      : Driver({.scene = "game"}, [](engine::EngineSetup& setup) {
          QuietLog(setup);
          setup.beforeFirstScene.push_back([] {
            engine::FileStore::Replace(GameDataManager::SaveFileName, SaveFormat::Encode({std::nullopt, FullRecord()}));
            SaveGuideState(GUIDE_STATE::END);
          });
        }) {
    Wait(1);
  }
};
