#pragma once

#include "engine/input/input.h"
#include "engine/ui/widget.h"
#include "support/engine_test.h"

/// A canvas whose units are the pixels of the 540 x 960 screen, and a finger to work it with.
class InterfaceTest : public EngineTest {
 protected:
  /// `children` is the inside of a YAML flow map.
  void Show(std::string_view children) {
    screen = Spawn("{rect: {}, Canvas: {referenceSize: [540, 960]}, children: {" + std::string(children) + "}}");
    RunFrames();
  }

  template <class T = engine::RectTransform>
  T& At(std::string_view path) {
    return *screen->GetTransform().Find(path)->GetComponent<T>();
  }

  engine::Rect BoundsOf(std::string_view path) { return engine::ScreenBounds(At(path)); }

  /// Points count from the middle of the screen, as a child's position does.
  static engine::Vec2 OnScreen(engine::Vec2 point) { return point + engine::Vec2(270, 480); }

  void Down(engine::Vec2 point, int finger = 0) {
    engine::Input::PointerDown(finger, OnScreen(point));
    RunFrames();
  }

  void Move(engine::Vec2 point, int finger = 0) {
    engine::Input::PointerMove(finger, OnScreen(point));
    RunFrames();
  }

  void Up(int finger = 0) {
    engine::Input::PointerUp(finger, engine::Input::FindFinger(finger)->position);
    RunFrames();
  }

  void Tap(engine::Vec2 point, int finger = 0) {
    Down(point, finger);
    Up(finger);
  }

  engine::Ref<engine::SceneObject> screen;
};
