#include "game/progression/tutorial/guide_state.h"

#include <algorithm>

#include "engine/base/global.h"
#include "framework/data/store/data_save.h"
#include "game/progression/record/game_data_manager.h"

using Corvana::Services::CustomUserData::DataSave;

namespace {

constexpr char kKey[] = "Guide";

/// The merge lesson goes to level 4 and the mask then holds the grid, but a boost under way may merge one level more.
constexpr int kHighestLevelWithinTutorial = 5;
/// Only the first merge ends the merge lesson, so a record with this level has been through the steps before it.
constexpr int kLevelOfTheFirstMerge = 2;

/// The record that has been loaded and checked against the step; a new scene brings a record of its own.
struct CheckedRecord {
  engine::Ref<GameDataManager> record;
};

}  // namespace

void Describe(engine::TypeBuilder<GUIDE_STATE>& type) {
  using enum GUIDE_STATE;
  type.Value("NONE", NONE).Value("ONE", ONE).Value("TWO", TWO).Value("THREE", THREE);
  type.Value("FOUR", FOUR).Value("FIVE", FIVE).Value("SIX", SIX).Value("END", END);
}

GUIDE_STATE SavedGuideState() {
  return std::clamp(GUIDE_STATE{DataSave::Get<int>(kKey, 0)}, GUIDE_STATE::NONE, GUIDE_STATE::END);
}

void SaveGuideState(GUIDE_STATE state) { DataSave::Set(kKey, static_cast<int>(state)); }

void FitGuideStateToRecord(int highestWeaponLevel) {
  const GUIDE_STATE step = SavedGuideState();
  if (highestWeaponLevel > kHighestLevelWithinTutorial && step != GUIDE_STATE::END) {
    SaveGuideState(GUIDE_STATE::END);
  } else if (highestWeaponLevel >= kLevelOfTheFirstMerge && step < GUIDE_STATE::THREE) {
    SaveGuideState(GUIDE_STATE::THREE);
  }
}

GUIDE_STATE LoadRecordAndFitGuideState() {
  engine::Ref<GameDataManager>& checked = engine::Global<CheckedRecord>().record;
  const engine::Ref<GameDataManager> record = GameDataManager::Instance();
  if (checked.Get() != record.Get()) {
    record->Init();
    FitGuideStateToRecord(record->GetHightLevel());
    checked = record;
  }
  return SavedGuideState();
}
