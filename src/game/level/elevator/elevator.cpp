/*
 * Turns calls into animator parameters: the doors follow a bool that keeps its value, while the
 * rides and the ding are one-shot triggers. These calls need the animator that is fetched on wake.
 */
#include "game/level/elevator/elevator.h"

#include "engine/animation/animator.h"
#include "engine/ui/label.h"
#include "game/level/floors/building.h"

namespace Ostrel {
namespace {
constexpr engine::AnimatorId OpenBool{"Open"};
constexpr engine::AnimatorId DingTrigger{"Ding"};
}  // namespace

void Elevator::Describe(engine::TypeBuilder<Elevator>& type) {
  type.Field("floorIndex", &Elevator::floorIndex)
      .Field("container", &Elevator::container)
      .Operation("Open", &Elevator::Open)
      .Operation("Close", &Elevator::Close);
}

void Elevator::OnWake() {
  // Has to come before Open, which already uses the animator.
  _animator = GetComponent<engine::Animator>();
  Open();
}

void Elevator::SetFloorIndex(int index) {
  // Adds nothing to the index, so callers pass a number that already counts from 1.
  floorIndex->SetText(fmt::format("{}/{}", index, LevelDesign::kFloorsPerBuilding));
}

void Elevator::Open() { _animator->SetBool(OpenBool, true); }
void Elevator::Close() { _animator->SetBool(OpenBool, false); }
void Elevator::GoUp() { _animator->SetTrigger("GoUp"); }
void Elevator::FromGoUp() { _animator->SetTrigger("FrmGoUp"); }
void Elevator::Ding() { _animator->SetTrigger(DingTrigger); }

}  // namespace Ostrel
