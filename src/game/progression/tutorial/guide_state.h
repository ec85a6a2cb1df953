#pragma once

#include <cstdint>

#include "engine/reflect/type_builder.h"

/// The tutorial's steps. The numbers are saved.
enum class GUIDE_STATE : std::int32_t {
  NONE = 0,   ///< The first introduction panel.
  ONE = 1,    ///< The second.
  TWO = 2,    ///< Buying and merging.
  THREE = 3,  ///< The boost.
  FOUR = 4,   ///< The backpack.
  FIVE = 5,   ///< The start button.
  SIX = 6,    ///< The first floor, with its walking tips.
  END = 7,
};

void Describe(engine::TypeBuilder<GUIDE_STATE>& type);

/// The saved step, brought into range; `NONE` for a new player.
GUIDE_STATE SavedGuideState();
void SaveGuideState(GUIDE_STATE state);

inline bool IsTutorialOver() { return SavedGuideState() == GUIDE_STATE::END; }

/// The step and the record are saved apart, so preferences that were set aside or lost can leave a veteran's record
/// with a new player's step. Saves the tutorial as passed when the record has gone further than the tutorial can take a
/// player, and moves it on to the boost lesson when the record has had the merge that ends the lessons before.
void FitGuideStateToRecord(int highestWeaponLevel);

/// The step that the scene starts from. The first call for a scene's record loads that record and fits the saved step
/// to it, and later calls only read the step; so the controller that loads the record and the panels that read the step
/// when they wake may wake in any order, and none of them reads a step that the record would change.
GUIDE_STATE LoadRecordAndFitGuideState();
