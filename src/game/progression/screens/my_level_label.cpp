/*
 * Shows a level number, keeping the value in `_level` and its decimal text in the label in step
 * through one setter.
 */
#include "game/progression/screens/my_level_label.h"

#include <string>

#include "engine/ui/label.h"

void MyLevelLabel::Describe(engine::TypeBuilder<MyLevelLabel>& type) {
  type.Field("_levelLabel", &MyLevelLabel::_levelLabel)
      .Field("_level", &MyLevelLabel::_level)
      .Operation("SetLevelLabel", &MyLevelLabel::SetLevelLabel);
}

void MyLevelLabel::SetLevelLabel(int level) {
  _level = level;
  _levelLabel->SetText(std::to_string(level));
}
