/*
 * Passes the pin's three looks to the animator as two bools, so the public calls differ only in
 * the pair they hand to Show. Operations are registered by name so that scene bindings can reach
 * them.
 */
#include "game/level/hud/check_pin.h"

#include "engine/animation/animator.h"

namespace Ostrel::UI {
namespace {
constexpr engine::AnimatorId DoneBoolAnim{"Done"};
constexpr engine::AnimatorId DoingBoolAnim{"Doing"};
}  // namespace

void CheckPin::Describe(engine::TypeBuilder<CheckPin>& type) {
  type.Operation("Todo", &CheckPin::Todo).Operation("Doing", &CheckPin::Doing).Operation("Done", &CheckPin::Done);
}

void CheckPin::Show(bool done, bool doing) {
  const auto animator = GetComponent<engine::Animator>();
  animator->SetBool(DoneBoolAnim, done);
  animator->SetBool(DoingBoolAnim, doing);
}

}  // namespace Ostrel::UI
