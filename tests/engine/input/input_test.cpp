#include "engine/input/input.h"

#include <fmt/format.h>

#include "support/engine_test.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

class InputTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Input::OnFingerDown().Add([this](const Finger& finger) { Note("down", finger); });
    Input::OnFingerHeld().Add([this](const Finger& finger) { Note("held", finger); });
    Input::OnFingerUp().Add([this](const Finger& finger) { Note(finger.cancelled ? "cancelled" : "up", finger); });
  }

  std::vector<std::string> Frame() {
    RunFrames();
    return std::exchange(heard, {});
  }

  std::vector<std::string> heard;

 private:
  void Note(const char* what, const Finger& finger) {
    heard.push_back(fmt::format("{} {} at {} by {}", what, finger.id, finger.position.x, finger.delta.x));
  }
};

TEST_F(InputTest, EachFingerGoesDownIsHeldInEveryFrameAndGoesUp) {
  Input::PointerDown(1, {10, 0});
  EXPECT_THAT(heard, IsEmpty());
  EXPECT_THAT(Frame(), ElementsAre("down 1 at 10 by 0", "held 1 at 10 by 0"));

  Input::PointerMove(1, {12, 0});
  Input::PointerMove(1, {15, 0});
  Input::PointerDown(2, {90, 0});
  EXPECT_THAT(Frame(), ElementsAre("down 2 at 90 by 0", "held 1 at 15 by 5", "held 2 at 90 by 0"));

  Input::PointerUp(1, {15, 0});
  EXPECT_THAT(Frame(), ElementsAre("up 1 at 15 by 0", "held 2 at 90 by 0"));
  EXPECT_EQ(Input::FindFinger(1), nullptr);
}

TEST_F(InputTest, ATapShorterThanAFrameIsNotLostAndAHoveringMouseIsNoFinger) {
  Input::PointerDown(0, {10, 0});
  Input::PointerUp(0, {10, 0});
  Input::PointerMove(0, {40, 5});
  Input::PointerUp(0, {40, 5});
  EXPECT_THAT(Frame(), ElementsAre("down 0 at 10 by 0", "up 0 at 10 by 0"));
  EXPECT_EQ(Input::PointerPosition(), Vec2(40, 5));
}

TEST_F(InputTest, LosingTheFocusOrPausingLiftsTheFingerAtOnceAndOnlyOnce) {
  for (const bool byPause : {false, true}) {
    Input::PointerDown(0, {10, 0});
    Frame();
    byPause ? GetEngine().SetPaused(true) : GetEngine().SetFocus(false);
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("cancelled 0 at 10 by 0"));

    GetEngine().SetPaused(false);
    GetEngine().SetFocus(true);
    Input::PointerUp(0, {10, 0});
    EXPECT_THAT(Frame(), IsEmpty());
  }
}

TEST_F(InputTest, AKeyCountsForOneFrame) {
  Input::KeyDown(Key::Back);
  RunFrames();
  EXPECT_TRUE(Input::WasPressed(Key::Back));
  EXPECT_FALSE(Input::WasPressed(Key::Enter));
  RunFrames();
  EXPECT_FALSE(Input::WasPressed(Key::Back));
}

}  // namespace
