/*
 * Drives the game through the driver's text commands and compares what they report with what the
 * scene does. Reports, taps and shots must agree on where a control is, so the tests take a
 * rectangle from the ui command and then tap it or compare its pixels. The last tests run the game
 * twice from the same seed with a restart between, and expect the same clicks, pointer or frame
 * lengths.
 */
#include <fmt/format.h>

#include <algorithm>
#include <vector>

#include "drive/temporary_folder.h"
#include "engine/input/input.h"
#include "engine/render/bitmap.h"
#include "engine/render/screen.h"
#include "engine/runtime/time.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/file_store.h"
#include "engine/ui/button.h"
#include "support/game_test.h"

namespace {

using namespace engine;
using testing::Contains;
using testing::Not;

class TouchCommandsTest : public GameTest {
 protected:
  TouchCommandsTest() { options.scene = "kit"; }

  // Gives an empty node when no control has this path, so a missing control shows up in the checks
  // on its fields.
  Node Reported(std::string_view path) {
    const Node report = Do("ui");
    for (const Node& control : report["controls"].Items()) {
      if (control["path"].AsText() == path) return control;
    }
    return {};
  }

  std::vector<std::string> Texts() { return ReadAs<std::vector<std::string>>(Do("ui")["texts"]); }

  void CountClicks(std::string_view path, int& clicks) {
    // The button keeps a reference to the counter, which must live for as long as the button can
    // still be clicked.
    SceneObject::Find(path)->GetComponent<Button>()->OnClick.Add([&clicks] { ++clicks; });
  }
};

TEST_F(TouchCommandsTest, AControlIsReportedWhereATapWorksIt) {
  Wait(1);
  EXPECT_EQ(WriteJson(Reported("Screen/Dialog/Claim")),
            R"({"path":"Screen/Dialog/Claim","text":"Get 3 keys","rect":[110,342,320,75],"reachable":true})");
  int clicks = 0;
  CountClicks("Screen/Dialog/Claim", clicks);
  // The rectangle spans 110 to 430 across and 342 to 417 down, so this point is inside. The touch
  // after it starts there too but is lifted at 900, outside, and must not count: one click in all.
  Do("tap 270 380");
  Do("down 270 380");
  Do("move 270 900");
  Do("up");
  EXPECT_EQ(clicks, 1);

  SceneObject::Find("Screen/Dialog/Claim")->GetComponent<Button>()->SetInteractable(false);
  EXPECT_FALSE(Reported("Screen/Dialog/Claim")["reachable"].AsBool());
}

TEST_F(TouchCommandsTest, AnotherScreenShapeMovesTheControlsAndTouchesAlike) {
  Wait(1);
  const Node before = Reported("Screen/Dialog/Claim")["rect"];
  Do("screen 720 960");
  EXPECT_EQ(Screen::Width(), 720);
  const Node rect = Reported("Screen/Dialog/Claim")["rect"];
  EXPECT_NE(WriteJson(rect), WriteJson(before));
  int clicks = 0;
  CountClicks("Screen/Dialog/Claim", clicks);
  // The centre of the reported rectangle. At the usual size it would be 110 + 320 / 2 = 270 across
  // and 342 + 75 / 2 = 379.5 down.
  const float x = rect[0].AsFloat() + rect[2].AsFloat() / 2, y = rect[1].AsFloat() + rect[3].AsFloat() / 2;
  Do(fmt::format("tap {} {}", x, y));
  EXPECT_EQ(clicks, 1);

  for (const char* wrong : {"screen 20 960", "screen 720", "screen 720 960 1"})
    EXPECT_FALSE(driver->Execute(wrong)["ok"].AsBool()) << wrong;
  // None of the refused commands may have changed the size, not even the ones that began with a
  // valid width.
  EXPECT_EQ(Screen::Width(), 720);
}

TEST_F(TouchCommandsTest, OnlyTheTextsInViewAreReported) {
  Wait(1);
  EXPECT_THAT(Texts(), testing::AllOf(Contains("1"), Not(Contains("8"))));
  // Pulls the content up by 580, and the wait after it gives the scrolling time to come to rest.
  Do("drag 150 780 150 200");
  Wait(2);
  EXPECT_THAT(Texts(), testing::AllOf(Contains("8"), Not(Contains("1"))));
}

TEST_F(TouchCommandsTest, AShotShowsTheFrameAsItIsWhereTheReportSaysAndDrawCountsItsWork) {
  Wait(1);
  const Node drawn = Do("draw 1");
  EXPECT_GT(drawn["drawCalls"].AsInt(), 0);
  EXPECT_GT(drawn["triangles"].AsInt(), 0);

  const drive::TemporaryFolder folder;
  const auto shot = [&] {
    Do("shot " + (folder.Path() / "shot.png").string());
    return Bitmap::Decode(ReadFile(folder.Path() / "shot.png").value()).value();
  };
  // The report counts from the top left, and a picture from the bottom left.
  const auto changedShare = [](const Bitmap& before, const Bitmap& after, const Node& control) {
    const std::vector<int> rect = ReadAs<std::vector<int>>(control["rect"]);
    const int left = rect.at(0), top = rect.at(1), width = rect.at(2), height = rect.at(3);
    int changed = 0;
    // Turns the rows over: a control at top 342 and 75 high in a picture of 960 rows covers rows
    // 543 to 617.
    for (int y = after.height - top - height; y < after.height - top; ++y) {
      for (int x = left; x < left + width; ++x) {
        const Color32 a = before.At(x, y), b = after.At(x, y);
        // Compares the channel that differs most, and takes differences of up to 8 as no change.
        // The comparison adds 1 or 0.
        changed += std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > 8;
      }
    }
    return static_cast<float>(changed) / static_cast<float>(width * height);
  };
  const Node claim = Reported("Screen/Dialog/Claim"), next = Reported("Screen/Dialog/Continue");
  const Bitmap before = shot();
  SceneObject::Find("Screen/Dialog/Claim")->SetActive(false);
  // No frame is run between hiding the button and this shot, so the shot itself has to draw the
  // scene as it now stands.
  const Bitmap after = shot();
  // The report's units serve as pixel indices above, which holds only while the picture has the
  // screen's size.
  ASSERT_EQ(std::pair(after.width, after.height), std::pair(540, 960));
  EXPECT_GT(changedShare(before, after, claim), 0.5f);
  // The neighbouring button must not change at all, which shows that the rectangles point at the
  // right pixels.
  EXPECT_EQ(changedShare(before, after, next), 0);
  EXPECT_FALSE(driver->Execute("shot " + (folder.Path() / "missing/shot.png").string())["ok"].AsBool());
}

TEST_F(TouchCommandsTest, TheMonkeyRepeatsItselfBySeedAndNeverConfirmsAnExit) {
  const auto run = [this] {
    int claims = 0;
    int exits = 0;
    CountClicks("Screen/Dialog/Claim", claims);
    CountClicks("Screen/Dialog/Close", exits);
    const auto firstFrame = Time::FrameCount();
    Do("monkey 200");
    // 200 times 60 is 12000 frames, give or take 4.
    EXPECT_NEAR(Time::FrameCount() - firstFrame, 200 * 60, 4);
    EXPECT_GT(claims, 3);
    EXPECT_EQ(exits, 0);
    EXPECT_TRUE(Input::Fingers().empty());
    // Clicks alone could agree by chance, so the pointer's last position is compared as well.
    return std::pair(claims, Input::PointerPosition().x);
  };
  const auto first = run();
  // Also drops the buttons whose handlers refer to the counters of the finished run.
  Restart();
  EXPECT_EQ(run(), first);
  ++options.seed;
  Restart();
  EXPECT_NE(run(), first);
}

}  // namespace

namespace {

/// Notes the time that each physics step is told that it covers.
class StepWatch final : public Behaviour {
 public:
  void OnPhysicsStep() override { steps.push_back(Time::Delta()); }

  std::vector<float> steps;
};

class SeededFramesTest : public TouchCommandsTest {
 protected:
  void Configure(EngineSetup& setup) override { setup.types.Add<StepWatch>(); }
};

TEST_F(SeededFramesTest, FramesOfSeededLengthsKeepWaitsToTheClockAndThePhysicsStepFixed) {
  const auto run = [this] {
    const Ref<StepWatch> watch = SceneObject::Create("Steps")->AddComponent<StepWatch>();
    const double began = Time::Now();
    std::vector<float> lengths;
    std::vector<std::size_t> stepsOfFrames;
    for (int frame = 0; frame < 50; ++frame) {
      const std::size_t before = watch->steps.size();
      driver->RunFrame();
      lengths.push_back(Time::RealDelta());
      // With steps of 0.02 seconds, a frame of 0.008 may end before the next step is due, while
      // one of 0.040 has room for two.
      stepsOfFrames.push_back(watch->steps.size() - before);
    }
    // Physics steps by 50ths of game time, however long the frames: some frames take none, and some two.
    EXPECT_THAT(watch->steps, testing::Each(0.02f));
    // One step of tolerance allows for the part of a step that is pending when the count begins or
    // ends.
    EXPECT_NEAR(static_cast<double>(watch->steps.size()), (Time::Now() - began) / 0.02, 1);
    EXPECT_THAT(stepsOfFrames, Contains(0u));
    EXPECT_THAT(stepsOfFrames, Contains(2u));
    const double start = driver->GetClock().Seconds();
    for (int wait = 0; wait < 20; ++wait) Do("wait 0.5");
    // Each wait ends on a frame and may overrun by up to 0.04. If the overruns added up, 20 waits
    // could be late by 0.8 seconds, but the total may be off by one longest frame only.
    EXPECT_NEAR(driver->GetClock().Seconds() - start, 10, 0.04);
    return lengths;
  };
  options.shortestFrame = 0.008;
  options.longestFrame = 0.040;
  Restart();
  const std::vector<float> first = run();
  EXPECT_THAT(first, testing::Each(testing::AllOf(testing::Ge(0.008f), testing::Le(0.040f))));
  // The range is 0.032 wide, so a spread above 0.02 shows that the lengths really vary.
  EXPECT_GT(*std::ranges::max_element(first) - *std::ranges::min_element(first), 0.02f);
  Restart();
  // The seed is unchanged, so the lengths must match exactly, without tolerance.
  EXPECT_EQ(run(), first);
}

}  // namespace
