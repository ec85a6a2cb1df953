/*
 * Lights the first `keys` pins in the order `OnWake` found them and resets the rest, so `OnWake`
 * must have run before `SetValue`.
 */
#include "game/progression/wallet/key_counter_display.h"

#include "engine/animation/animator.h"
#include "engine/scene/scene_object.h"
#include "game/level/hud/check_pin.h"

namespace {

constexpr engine::AnimatorId Complete{"Complete"};

}  // namespace

void KeyCounterDisplay::Describe(engine::TypeBuilder<KeyCounterDisplay>& type) {
  type.Operation("SetValue", &KeyCounterDisplay::SetValue);
}

void KeyCounterDisplay::OnWake() {
  _keyCheckPins = GetComponentsInChildren<Ostrel::UI::CheckPin>();
  _animator = GetComponent<engine::Animator>();
}

void KeyCounterDisplay::SetValue(int keys) {
  for (int i = 0; i < std::ssize(_keyCheckPins); ++i) {
    if (i < keys) {
      _keyCheckPins[i]->Done();
    } else {
      _keyCheckPins[i]->Todo();
    }
  }
  // More keys than pins also counts as complete; with three pins, 3 and 5 both set it, 2 clears
  // it.
  _animator->SetBool(Complete, keys >= std::ssize(_keyCheckPins));
}
