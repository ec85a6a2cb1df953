/*
 * Describes a button to reflection as a Control with an `onClick` event.
 */
#include "engine/ui/button.h"

namespace engine {

void Button::Describe(TypeBuilder<Button>& type) { type.Base<Control>().Field("onClick", &Button::OnClick); }

}  // namespace engine
