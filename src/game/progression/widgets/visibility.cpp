/*
 * Scales the button horizontally to 1 over the given seconds, then activates its object.
 */
#include "game/progression/widgets/visibility.h"

#include "engine/animation/tween.h"
#include "engine/ui/button.h"

void RevealAfter(engine::Ref<engine::Button> button, float seconds) {
  engine::Tweens::ScaleX(button->GetTransform(), 1, seconds).OnComplete([button] { Show(button); });
}
