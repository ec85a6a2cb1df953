#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/progression/record/player_data.h"
#include "game/progression/tutorial/guide_state.h"
#include "game/progression/wallet/large_num.h"
#include "support/game_test.h"

class CompoundController;
class GameDataManager;

/// The game scene, played by touches. Nothing runs until `Begin` has said what the player has saved.
class HomeTest : public GameTest {
 public:
  struct Saved {
    GUIDE_STATE step = GUIDE_STATE::END;
    int highest = 1;
    std::vector<int> tiles;  ///< Levels, from the first slot on.
    int keys = 1;
    std::string gold = "1000";
    int boosts = 0;
    int building = 1;  ///< Counted from 1, as is the floor.
    int floor = 1;
  };

 protected:
  void SetUp() override { options.scene = "game"; }
  void Configure(engine::EngineSetup& setup) override;

  void Begin(Saved saved);
  void Relaunch();

  static GameDataManager& Record();
  static CompoundController& Grid();
  static GUIDE_STATE Step();
  static LargeNum Gold();
  /// The levels in the shown slots, which must be what the record says.
  static std::vector<int> Tiles();
  /// The record as the save file has it.
  static PlayerData OnDisk();

  /// Slots count from 1.
  static engine::Vec2 Slot(int number);
  /// The centre of the object at a path under the home screen.
  static engine::Vec2 At(std::string_view path);
  void DragTile(int from, engine::Vec2 to);
  /// Merges, and waits until the level-up effect is over.
  void Merge(int from, int to);

  /// Taps the control whose path ends so, which must be within reach.
  void Tap(std::string_view pathEnding);
  static bool CanTap(std::string_view pathEnding);

  void WatchAdvert() { Wait(3.2); }
  void QuitAdvert();
  /// How many of the host's latest calls contain `text`.
  static int HostCalls(std::string_view text);

 private:
  std::optional<Saved> _toSave;
};
