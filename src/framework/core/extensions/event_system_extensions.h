#pragma once

#include "engine/ui/event_system.h"

namespace Corvana::Tools::Extensions::EventSystemExtensions {

/// Whether an active button lies under the pointer, even below something else. Any event system gives the same answer.
bool IsTouchOverUIObject(engine::Ref<engine::EventSystem> eventSystem = {});

}  // namespace Corvana::Tools::Extensions::EventSystemExtensions
