#include <future>
#include <thread>

#include "engine/async/worker_thread.h"
#include "support/engine_test.h"

namespace {

using namespace engine;
using testing::ElementsAre;

struct Runner final : Behaviour {};

class AsyncTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    runner = Make<Runner>("Runner");
  }

  template <class Wait>
  Routine NoteAfter(Wait wait) {
    co_await std::move(wait);
    frames.push_back(Time::FrameCount());
  }

  Routine DoThenNote(std::function<void()> action) {
    co_await NextFrame{};
    action();
    co_await NoteAfter(NextFrame{});
  }

  Routine CatchFrom(Routine inner) {
    try {
      co_await std::move(inner);
    } catch (const Error&) {
      frames.push_back(-1);
    }
  }

  Ref<Runner> runner;
  std::vector<std::int64_t> frames;
};

TEST_F(AsyncTest, EachWaitEndsOnItsOwnClock) {
  Time::SetScale(0.5f);
  runner->StartRoutine(NoteAfter(Until([] { return true; })));
  runner->StartRoutine(NoteAfter(Seconds{0}));
  runner->StartRoutine(NoteAfter(Until([] { return Time::FrameCount() >= 7; })));
  runner->StartRoutine(NoteAfter(RealSeconds{0.5f}));
  const RoutineHandle slow = runner->StartRoutine(NoteAfter(Seconds{0.5f}));
  runner->StartRoutine(NoteAfter(slow));
  Wait(2);
  EXPECT_THAT(frames, ElementsAre(0, 1, 7, 30, 60, 60));
}

TEST_F(AsyncTest, RoutinesOutliveADisabledBehaviourButNotADeactivatedObject) {
  runner->StartRoutine(NoteAfter(NextFrame{}));
  const RoutineHandle later = runner->StartRoutine(NoteAfter(Seconds{1}));
  runner->SetEnabled(false);
  RunFrames();
  runner->Owner().SetActive(false);
  EXPECT_FALSE(runner->StartRoutine(NoteAfter(NextFrame{})).IsRunning());
  runner->Owner().SetActive(true);
  Wait(2);
  EXPECT_THAT(frames, ElementsAre(1));
  EXPECT_FALSE(later.IsRunning());
  EXPECT_TRUE(Logged("is not active"));
}

TEST_F(AsyncTest, ARoutineMayStopItselfOrDestroyItsOwner) {
  runner->StartRoutine(DoThenNote([&] { runner->StopAllRoutines(); }));
  RunFrames(3);
  runner->StartRoutine(DoThenNote([&] { DestroyImmediate(RefBase(&runner->Owner())); }));
  runner->StartRoutine(NoteAfter(NextFrame{}));
  RunFrames(3);
  EXPECT_TRUE(frames.empty());
}

TEST_F(AsyncTest, AnExceptionClimbsThroughAwaitingRoutinesAndIsLoggedAtTheTop) {
  const auto fail = [] { throw Error("broken"); };
  runner->StartRoutine(CatchFrom(DoThenNote(fail)));
  runner->StartRoutine(DoThenNote(fail));
  runner->StartRoutine(NoteAfter(NextFrame{}));
  RunFrames(3);
  EXPECT_THAT(frames, ElementsAre(-1, 1));
  EXPECT_THAT(TakeExceptions(), ElementsAre("Runner: broken"));
}

TEST_F(AsyncTest, AChainWaitsForInnerPromisesAndSkipsToTheCatch) {
  Promise<int> source;
  Promise<std::string> inner;
  std::vector<std::string> trace;
  const auto recovered = source.Then([&](int value) { return trace.push_back(std::to_string(value)), inner; })
                             .Then([](const std::string& text) -> int { throw Error(text); })
                             .Then([&](int value) { return trace.push_back("skipped"), value; })
                             .Finally([&] { trace.push_back("finally"); })
                             .Catch([&](std::exception_ptr error) { return trace.push_back(MessageOf(error)), 9; });
  source.Resolve(1);
  EXPECT_TRUE(recovered.IsPending());
  inner.Resolve("late");
  EXPECT_THAT(trace, ElementsAre("1", "finally", "late"));
  EXPECT_EQ(recovered.GetValue(), 9);
  EXPECT_THROW(source.Resolve(2), InvalidOperationError);

  Promise<>::Rejected(Error("lost")).Done();
  EXPECT_THAT(TakeExceptions(), ElementsAre("unhandled rejection: lost"));
}

TEST_F(AsyncTest, AllKeepsTheOrderOfItsPromisesAndRejectsWithTheFirstError) {
  const std::vector<Promise<int>> parts(3);
  const auto all = All(parts);
  std::jthread([&] { parts[2].Resolve(2); }).join();
  parts[0].Resolve(0);
  parts[1].Resolve(1);
  EXPECT_THAT(all.GetValue(), ElementsAre(0, 1, 2));

  const auto failed = All({Promise<>(), Promise<>::Rejected(Error("a")), Promise<>::Rejected(Error("b"))});
  EXPECT_EQ(MessageOf(failed.GetError()), "a");
}

TEST_F(AsyncTest, ADelayRunsOnRealTime) {
  Time::SetScale(0);
  const Promise<> delay = Delay(0.5f);
  Wait(0.4);
  EXPECT_TRUE(delay.IsPending());
  Wait(0.1);
  EXPECT_TRUE(delay.IsResolved());
}

TEST(WorkerThreadTest, WhoeverAsksFirstRunsATaskAndItsResultIsHandedOverOnce) {
  std::promise<void> release;
  const std::shared_future<void> released = release.get_future().share();
  std::atomic<bool> busy = false;
  const auto thread = [] { return std::any(std::this_thread::get_id()); };
  const auto blocker = std::make_shared<BackgroundTask>([&] {
    busy = true;
    released.wait();
    return thread();
  });
  const auto queued = std::make_shared<BackgroundTask>(thread);
  const auto failing = std::make_shared<BackgroundTask>([]() -> std::any { throw DataError("broken"); });

  WorkerThread worker;
  for (const auto& task : {blocker, queued, failing}) worker.Queue(task);
  while (!busy) std::this_thread::yield();
  // The worker is held in the first task, so the others run here.
  EXPECT_EQ(std::any_cast<std::thread::id>(queued->Take()), std::this_thread::get_id());
  EXPECT_FALSE(queued->Take().has_value());
  EXPECT_THROW(failing->Take(), DataError);
  EXPECT_THROW(failing->Take(), DataError);
  release.set_value();
  EXPECT_NE(std::any_cast<std::thread::id>(blocker->Take()), std::this_thread::get_id());
}

}  // namespace
