/*
 * Searches everything hit at the pointer position for an active button.
 */
#include "framework/core/extensions/event_system_extensions.h"

#include "engine/input/input.h"
#include "engine/ui/button.h"

namespace Corvana::Tools::Extensions::EventSystemExtensions {

bool IsTouchOverUIObject(engine::Ref<engine::EventSystem> /*eventSystem*/) {
  for (const engine::Ref<engine::SceneObject>& hit : engine::EventSystem::HitAll(engine::Input::PointerPosition())) {
    // The button must sit on the hit object itself; other hits are passed over without ending the
    // search.
    if (hit->ActiveSelf() && hit->GetComponent<engine::Button>()) return true;
  }
  return false;
}

}  // namespace Corvana::Tools::Extensions::EventSystemExtensions
