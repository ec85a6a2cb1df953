#pragma once

#include "engine/math/math.h"

namespace engine {
class Component;
}

namespace drive {

class Driver;

/// Takes one short step on the home screen, by touches alone: follows the tutorial, closes what has opened, merges,
/// buys or, when nothing more is worth doing, starts the run. Call it for as long as the status is `Home`.
void PlayHome(Driver& driver);

/// Where a finger finds a component of the interface, in the driver's pixels.
engine::Vec2 PointOf(const engine::Component& widget);

}  // namespace drive
