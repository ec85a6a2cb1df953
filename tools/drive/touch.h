#pragma once

#include "engine/math/math.h"

/// One finger. Points are screen pixels from the top left, and each call runs the frames that its gesture takes.
namespace drive {

class Driver;

/// Between the driver's pixels and the engine's, whose Y points up. It is its own inverse.
engine::Vec2 FlipY(engine::Vec2 point);

/// Lifts the finger first if it is down.
void Down(Driver& driver, engine::Vec2 point);
void Move(Driver& driver, engine::Vec2 point);
/// Does nothing, in one frame, if the finger is not down.
void Up(Driver& driver);

/// Moves there from where the finger is, in even steps.
void Slide(Driver& driver, engine::Vec2 point, int frames);

void Tap(Driver& driver, engine::Vec2 point);
void Drag(Driver& driver, engine::Vec2 from, engine::Vec2 to);

/// Presses the back key.
void Back(Driver& driver);

}  // namespace drive
