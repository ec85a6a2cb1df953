/*
 * Shows one of two buttons according to the `_abJoystick` value read at start, and flips that
 * value on request.
 */
#include "game/progression/widgets/ab_test_changer_temp.h"

#include "engine/scene/scene_object.h"
#include "game/level/variables/variable_ref.h"
#include "game/progression/widgets/visibility.h"

void AbTestChangerTemp::Describe(engine::TypeBuilder<AbTestChangerTemp>& type) {
  type.Field("_abJoystick", &AbTestChangerTemp::_abJoystick)
      .Field("_trueButton", &AbTestChangerTemp::_trueButton)
      .Field("_falseButton", &AbTestChangerTemp::_falseButton)
      .Operation("SwitchControl", &AbTestChangerTemp::SwitchControl);
}

void AbTestChangerTemp::OnStart() {
  SetShown(_trueButton, _abJoystick->Value);
  SetShown(_falseButton, !_abJoystick->Value);
}

// Changes the value alone; the buttons keep the state `OnStart` gave them.
void AbTestChangerTemp::SwitchControl() { _abJoystick->Value = !_abJoystick->Value; }
