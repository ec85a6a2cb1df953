/*
 * Holds a level badge, which forwards triggers and colours to its animator and background, and a
 * counter that writes the level text. The counter turns the shared building and floor variables
 * into level numbers, and does so only when its routine is run.
 */
#include "game/level/hud/stage_counter.h"

#include "engine/animation/animator.h"
#include "engine/base/text.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/localization.h"
#include "game/level/floors/building.h"
#include "game/level/variables/variable_ref.h"

namespace Ostrel::UI {

void LevelLabel::Describe(engine::TypeBuilder<LevelLabel>& type) {
  type.Operation("SetAnimatorState", &LevelLabel::SetAnimatorState)
      .Operation("SetBackgroundColor", &LevelLabel::SetBackgroundColor);
}

// The background must stay the first child and carry an image. It is looked up once, so the colour
// can be set only after waking.
void LevelLabel::OnWake() { _backgroundImage = GetTransform().GetChild(0).GetComponent<engine::Image>(); }

void LevelLabel::SetAnimatorState(const std::string& trigger) { GetComponent<engine::Animator>()->SetTrigger(trigger); }

void LevelLabel::SetBackgroundColor(engine::Color color) { _backgroundImage->SetColor(color); }

void StageCounter::Describe(engine::TypeBuilder<StageCounter>& type) {
  type.Field("_currentBuildingId", &StageCounter::_currentBuildingId)
      .Field("_currentFloorId", &StageCounter::_currentFloorId)
      .Field("_stageText", &StageCounter::_stageText)
      .Field("_LevelLabels", &StageCounter::_LevelLabels);
}

// The wait comes before the variables are read, so values written during the rest of this frame
// are the ones shown.
engine::Routine StageCounter::WaitOneFrame() {
  co_await engine::NextFrame{};
  const int level = LevelDesign::LevelNumber(_currentBuildingId->Value, _currentFloorId->Value);
  // The same formula with the floor count in place of the floor gives the building's last level.
  const int last = LevelDesign::LevelNumber(_currentBuildingId->Value, LevelDesign::kFloorsPerBuilding);
  // Upper case is applied after translating, since the lookup key is "Level" and not "LEVEL".
  _stageText->SetText(fmt::format("{} {}/{}", engine::ToUpper(engine::Localization::Translate("Level")), level, last));
}

}  // namespace Ostrel::UI
