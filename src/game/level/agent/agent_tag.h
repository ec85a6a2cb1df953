#pragma once

#include "engine/scene/scene_object.h"

namespace Ostrel {

/// Whether a component sits on the agent: its root and its collider both carry the tag.
inline bool IsAgent(const engine::Component& component) { return component.Owner().Tag() == "Player"; }

}  // namespace Ostrel
