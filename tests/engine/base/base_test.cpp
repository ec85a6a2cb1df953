#include <thread>

#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/math/random.h"
#include "support/engine_test.h"

namespace {

using namespace engine;
using testing::ElementsAre;

struct Listener final : Behaviour {
  void First(int value) { heard->push_back(value); }
  void Second(int value) { heard->push_back(-value); }
  std::vector<int>* heard = nullptr;
};

using BaseTest = EngineTest;

TEST_F(BaseTest, AHandleNeverReachesTheObjectThatReusesItsSlot) {
  const Ref<SceneObject> first = SceneObject::Create("First");
  DestroyImmediate(first);
  const Ref<SceneObject> second = SceneObject::Create("Second");
  EXPECT_FALSE(first);
  EXPECT_NE(first, second);
  EXPECT_THROW(first->Name(), NullReferenceError);

  Restart();
  EXPECT_FALSE(second);
}

TEST_F(BaseTest, RemovingAHandlerTakesOutTheLastEqualOne) {
  std::vector<int> heard;
  Listener& listener = *Make<Listener>();
  listener.heard = &heard;
  Event<int> event;
  event.Add(&listener, &Listener::First);
  event.Add(&listener, &Listener::Second);
  event.Add(&listener, &Listener::First);
  event.Raise(1);
  event.Remove(&listener, &Listener::First);
  event.Raise(2);
  EXPECT_THAT(heard, ElementsAre(1, -1, 1, 2, -2));
}

TEST_F(BaseTest, ARaiseWalksASnapshotButSkipsDestroyedTargets) {
  std::vector<int> heard;
  const Ref<Listener> removed = Make<Listener>();
  const Ref<Listener> destroyed = Make<Listener>();
  removed->heard = destroyed->heard = &heard;
  Event<int> event;
  event.Add([&](int) {
    event.RemoveAll(removed.Get());
    DestroyImmediate(destroyed);
    event.Add([&](int value) { heard.push_back(value * 100); });
  });
  event.Add(removed.Get(), &Listener::First);
  event.Add(destroyed.Get(), &Listener::Second);
  event.Raise(1);
  event.Raise(2);
  EXPECT_THAT(heard, ElementsAre(1, 200));
}

TEST_F(BaseTest, FreshGeneratorsFollowTheEntropyAndIgnoreTheSharedSeed) {
  const std::uint32_t first = Random::Fresh().NextBits();
  EXPECT_NE(Random::Fresh().NextBits(), first);
  Restart();
  Random generator = Random::Fresh();
  Random::Shared().Seed(7);
  EXPECT_EQ(generator.NextBits(), first);
  EXPECT_EQ(Random::Shared().NextBits(), Random(7).NextBits());
}

TEST_F(BaseTest, TheLogPrintsFromItsLevelAndRaisesWhatTheMainThreadWritesButCountsEveryException) {
  std::vector<std::string> heard;
  Log::OnMessage().Add([&](const LogEntry& entry) { heard.push_back(entry.message); });
  const int exceptions = Log::ExceptionCount();
  testing::internal::CaptureStderr();
  std::thread([] { Log::Exception(std::make_exception_ptr(std::runtime_error("elsewhere"))); }).join();
  Log::Info("quiet");
  Log::Warning("loud");
  const std::string printed = testing::internal::GetCapturedStderr();
  EXPECT_THAT(heard, ElementsAre("quiet", "loud"));
  EXPECT_EQ(Log::ExceptionCount(), exceptions + 1);
  EXPECT_EQ(printed, "exception: elsewhere\nwarning: loud\n");
}

TEST(RandomTest, NeighbouringSeedsGiveEvenlySpreadFirstDraws) {
  std::array<int, 4> counts{};
  for (int seed = 0; seed < 4000; ++seed) ++counts.at(Random(seed).Range(0, 4));
  EXPECT_THAT(counts, testing::Each(testing::AllOf(testing::Gt(900), testing::Lt(1100))));
}

TEST(MathTest, EulerAnglesTurnAboutZThenXThenYInALeftHandedSpace) {
  EXPECT_THAT(Euler(0, 90, 0) * kForward, IsNear(kRight));
  EXPECT_THAT(Euler(90, 0, 0) * kForward, IsNear(-kUp));
  EXPECT_THAT(Euler(90, 90, 90) * kRight, IsNear(kRight));
  EXPECT_THAT(EulerAngles(Euler(10, -90, 30)), IsNear(Vec3(10, 270, 30)));
  EXPECT_LT(Angle(Euler(EulerAngles(Euler(90, 20, 50))), Euler(90, 20, 50)), 0.1f);
}

TEST(MathTest, DegenerateDirectionsGiveUsableRotations) {
  EXPECT_EQ(LookRotation(Vec3(0)), kNoRotation);
  EXPECT_THAT(LookRotation(kUp) * kForward, IsNear(kUp));
  EXPECT_THAT(LookRotation(Vec3(3, 0, -3)) * kUp, IsNear(kUp));
  EXPECT_THAT(FromToRotation(kRight, -kRight) * kRight, IsNear(-kRight));
}

TEST(MathTest, SmoothDampArrivesWithoutOvershooting) {
  float position = 0;
  float velocity = 50;
  for (int i = 0; i < 100; ++i) {
    position = SmoothDamp(position, 1, velocity, 0.2f, 0.02f);
    ASSERT_LE(position, 1);
  }
  EXPECT_NEAR(position, 1, 1e-4);
}

TEST(TextTest, MalformedBytesBecomeReplacementCharacters) {
  std::string_view text = "a金\xF0\x9F\x98\x80\xC0\x80\xE9z";
  std::string again;
  while (!text.empty()) AppendCodePoint(again, TakeCodePoint(text));
  EXPECT_EQ(again, "a金\xF0\x9F\x98\x80\uFFFD\uFFFDz");
}

}  // namespace
