/*
 * Turns gestures into pointer events for one finger and runs a frame after each event, so the game
 * meets them one at a time. Longer gestures are built from Down, Move and Up. The finger's state
 * lives in the engine's input, not here.
 */
#include "drive/touch.h"

#include "drive/driver.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"

namespace drive {
namespace {

using engine::Vec2;
namespace Input = engine::Input;

constexpr int kFinger = 0;
constexpr int kDragFrames = 12;

}  // namespace

Vec2 FlipY(Vec2 point) { return {point.x, engine::Screen::Size().y - point.y}; }

void Down(Driver& driver, Vec2 point) {
  // The lift takes a frame of its own, so the game sees the old touch end before the new one
  // starts.
  if (Input::FindFinger(kFinger)) Up(driver);
  Input::PointerDown(kFinger, FlipY(point));
  driver.RunFrame();
}

void Move(Driver& driver, Vec2 point) {
  Input::PointerMove(kFinger, FlipY(point));
  driver.RunFrame();
}

void Up(Driver& driver) {
  Input::PointerUp(kFinger, Input::PointerPosition());
  driver.RunFrame();
}

void Slide(Driver& driver, Vec2 point, int frames) {
  const Vec2 start = FlipY(Input::PointerPosition());
  // Counting from 1 leaves out the start and ends on `point`: 4 frames give the fractions 0.25,
  // 0.5, 0.75 and 1.
  for (int frame = 1; frame <= frames; ++frame)
    Move(driver, engine::Lerp(start, point, static_cast<float>(frame) / frames));
}

void Tap(Driver& driver, Vec2 point) {
  Down(driver, point);
  Up(driver);
}

void Drag(Driver& driver, Vec2 from, Vec2 to) {
  Down(driver, from);
  Slide(driver, to, kDragFrames);
  Up(driver);
}

void Back(Driver& driver) {
  Input::KeyDown(engine::Key::Back);
  driver.RunFrame();
}

}  // namespace drive
