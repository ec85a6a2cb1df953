/*
 * Exercises the runtime helpers (singletons, main thread queues, sequences, promises, counts and
 * retries) against a test engine whose clock the tests move themselves. Most tests hand over
 * callbacks that append a mark to one shared string, let time pass with RunFrames or Wait, and
 * compare the string, so a single comparison covers order, count and absence. Singleton tests
 * instead load another scene, restart or quit the engine and look at which handles still hold.
 * Callbacks mostly refer to locals or the fixture by reference, so these have to outlive the
 * frames that run them.
 */
#include <thread>

#include "../framework_test.h"
#include "framework/core/log/console_tag_enabler_object.h"
#include "framework/core/runtime/a_scene_controller.h"
#include "framework/core/runtime/ambit_singleton.h"
#include "framework/core/runtime/game_timer.h"
#include "framework/core/runtime/promise_extensions.h"
#include "framework/core/runtime/sequence.h"
#include "framework/core/runtime/settings_asset_singleton.h"
#include "framework/core/runtime/singleton_behaviour.h"
#include "framework/core/runtime/time_manipulation.h"
#include "framework/core/tools/exponential_back_off.h"
#include "framework/core/tools/value_extension.h"

namespace Corvana {
namespace {

using engine::Promise;
using Services::DevTools::Sequence;
using Services::GameTools::TimeManipulation::SetTimeScale;
using testing::ElementsAre;
using Executor = Tools::Ambit::MainThreadExecutor;

// The flag tells the accepted instance from a duplicate: AwakeValidly is expected to reach only
// the first.
struct Manager final : SingletonBehaviour<Manager> {
  void AwakeValidly() override { wokeValidly = true; }
  bool wokeValidly = false;
};

struct Keeper final : AmbitSingleton<Keeper> {};

// Describing speed under its name is what lets a data file set it, while inits counts the OnInit
// calls of one instance.
struct Tuning final : Tools::HarbekData::SettingsAssetSingleton<Tuning> {
  static void Describe(engine::TypeBuilder<Tuning>& type) { type.Field("speed", &Tuning::speed); }
  void OnInit() override { ++inits; }
  int speed = 0;
  int inits = 0;
};

// Keeps the position seen during InitScene, so a placement that came later would show up as a
// wrong value.
struct Annex final : Tools::Ambit::ASceneController {
  void InitScene() override { placeAtInit = GetTransform().Position(); }
  engine::Vec3 placeAtInit{0};
};

}  // namespace
}  // namespace Corvana

// Nothing else uses some of their members, which would then never be compiled.
template class SingletonBehaviour<Corvana::Manager>;
template class Corvana::Tools::HarbekData::SettingsAssetSingleton<Corvana::Tuning>;

namespace Corvana {
namespace {

class RuntimeTest : public FrameworkTest {
 protected:
  // The base goes first, then the types that the tests' data files mention by name are added to
  // the same setup.
  void Configure(engine::EngineSetup& setup) override {
    FrameworkTest::Configure(setup);
    setup.types.Add<Tuning, Annex>();
  }

  // The closure stores the pointer, not the text, so pass a literal or something else that lives
  // until the callback has run.
  std::function<void()> Note(const char* mark) {
    return [this, mark] { trace += mark; };
  }

  // Replaces the current scene with an empty one and runs frames, so callers see the state after
  // the old scene's objects have gone.
  void LoadAnotherScene() {
    WriteAsset("scenes/other.yaml", "children: {}");
    engine::Scenes::Load("other");
    RunFrames();
  }

  std::string trace;
};

// "hidden" is missing from the expected lines because Shop is not yet enabled, whereas a warning
// and errors get through without any tag being enabled. An empty tag and a bare exception both
// print as [harbek].
TEST_F(RuntimeTest, OnlyPlainMessagesAreFiltered) {
  using enum HarbekLog::LogSource;
  HarbekLog::Log(Shop, "hidden");
  HarbekLog::Log("Mine", "a", {1, "b"});
  HarbekLog::LogWarning("", "untagged");
  HarbekLog::LogError(ABTesting, 7);
  HarbekLog::LogError(std::runtime_error("thrown"));
  // Enabling works from here on: the earlier Shop message is not brought back.
  HarbekLog::consoleTagEnablerObject()->EnableTag(Shop, true);
  HarbekLog::Log(Shop, "shown");

  std::vector<std::string> lines;
  for (const engine::LogEntry& entry : logs) lines.push_back(entry.message);
  EXPECT_THAT(
      lines, ElementsAre("[Mine]: a 1 b", "[harbek]: untagged", "[abtesting]: 7", "[harbek]: thrown", "[shop]: shown"));
}

// Web is listed twice, first enabled and then without a value, and the first entry wins. Ads has
// no entry and counts as disabled. With true as second argument even Web is refused, in line with
// CustomTagsEnabled being false.
TEST_F(RuntimeTest, AShippedFilterDecidesByItsFirstEntryForASource) {
  WriteAsset("Console/ConsoleTagEnablerObject.yaml", R"(
type: ConsoleTagEnablerObject
CustomTagsEnabled: false
TagsEnabled: [{source: Web, enabled: true}, {source: Web}])");
  EXPECT_TRUE(HarbekLog::CheckIfTagIsEnabled(HarbekLog::LogSource::Web, false));
  EXPECT_FALSE(HarbekLog::CheckIfTagIsEnabled(HarbekLog::LogSource::Web, true));
  EXPECT_FALSE(HarbekLog::CheckIfTagIsEnabled(HarbekLog::LogSource::Ads, false));
}

TEST_F(RuntimeTest, ASceneSingletonDestroysItsDuplicateAndEndsWithTheScene) {
  // Asking must not create the instance, as Instance does on the next line, or the check after the
  // scene change would fail as well.
  EXPECT_FALSE(Manager::IsInstantiated());
  const auto first = Manager::Instance();
  const auto duplicate = Make<Manager>("Duplicate");
  EXPECT_TRUE(Logged("Create singleton object: Manager"));
  EXPECT_TRUE(first->wokeValidly);
  EXPECT_FALSE(duplicate->wokeValidly);
  RunFrames();
  // The handle turns false when its component is destroyed. The object called Duplicate is still
  // found, so only the component was removed and not its host.
  EXPECT_FALSE(duplicate);
  EXPECT_TRUE(engine::SceneObject::Find("Duplicate"));

  LoadAnotherScene();
  EXPECT_FALSE(Manager::IsInstantiated());
}

// The keeper starts as a child of Parent. It survives while Parent is destroyed, so it cannot have
// stayed attached to it.
TEST_F(RuntimeTest, AnAmbitSingletonOutlivesItsSceneButNotTheApplication) {
  const auto parent = engine::SceneObject::Create("Parent");
  const auto placed = engine::SceneObject::Create("Placed", parent->GetTransform())->AddComponent<Keeper>();
  EXPECT_TRUE(Keeper::Instance() == placed);
  LoadAnotherScene();
  EXPECT_TRUE(placed);
  EXPECT_FALSE(parent);

  Restart();
  // After the restart nothing is placed by hand, so Instance makes its own object, recognisable by
  // the "~" before the full type name.
  EXPECT_EQ(Keeper::Instance()->Name(), "~" + engine::TypeOf<Keeper>().FullName());
  GetEngine().Quit();
  // Once the application has quit, Instance gives null and logs the reason instead of making a new
  // object.
  EXPECT_FALSE(Keeper::Instance());
  EXPECT_TRUE(Logged("already destroyed on application quit"));
}

// Without a file the instance has its default speed of 0. The restart lets the written file be
// read, and inits is still 1 although Instance has been called twice since.
TEST_F(RuntimeTest, ASettingsAssetIsInitialisedOncePerFetch) {
  EXPECT_EQ(Tuning::Instance()->speed, 0);
  WriteAsset("HarbekData/Tuning.yaml", "{type: Tuning, speed: 4}");
  Restart();
  EXPECT_EQ(Tuning::Instance()->speed, 4);
  EXPECT_EQ(Tuning::Instance()->inits, 1);
  EXPECT_EQ(Tuning::GetFilename(), "Tuning.asset");
}

TEST_F(RuntimeTest, WorkFromManyThreadsRunsOnceInOrderOnTheMainThread) {
  constexpr int kThreads = 4, kActions = 2000;
  std::vector<int> done(kThreads);
  int misplaced = 0;
  // Declared after the vector and the counter, so it is destroyed first and joins its threads
  // while both still exist.
  std::vector<std::jthread> threads;
  for (int thread = 0; thread < kThreads; ++thread) {
    threads.emplace_back([&, thread] {
      for (int i = 0; i < kActions; ++i) {
        // Each action expects to find its thread's count at its own index, so a lost, repeated or
        // reordered action adds to misplaced. The increment comes before the || and therefore
        // always happens. No lock is needed as long as the actions share the main thread, which
        // the second half checks.
        Executor::ExecuteInUpdate(
            [&, thread, i] { misplaced += done[thread]++ != i || !engine::Application::IsMainThread(); });
      }
    });
  }
  // The vector built here holds 2000 four times, so the wait ends when all 8000 actions have run.
  EXPECT_TRUE(RunUntil([&] { return done == std::vector(kThreads, kActions); }));
  EXPECT_EQ(misplaced, 0);
}

// The queues are filled in the order L, U, F but run as F, U, L. The "n" queued by a running
// action is absent after the first batch and appears once in the frames that follow.
TEST_F(RuntimeTest, EachQueueRunsAtItsMomentAndNewWorkWaitsForTheNextBatch) {
  Executor::ExecuteInLateUpdate(Note("L"));
  Executor::ExecuteInUpdate([&] {
    trace += "U";
    Executor::ExecuteInUpdate(Note("n"));
  });
  Executor::ExecuteInFixedUpdate(Note("F"));
  // Null is accepted for the fixed queue, whereas the update queue throws at the call.
  Executor::ExecuteInFixedUpdate(nullptr);
  EXPECT_THROW(Executor::ExecuteInUpdate(nullptr), engine::ArgumentError);
  clock->Advance(kFrame);
  RunFrames();
  EXPECT_EQ(trace, "FUL");
  RunFrames(2);
  EXPECT_EQ(trace, "FULn");
}

// "lost" shares the batch with the throwing action and is dropped with it. "next" is queued later
// and runs, even though the executor has been disabled in between. One exception is left to
// collect.
TEST_F(RuntimeTest, AThrowingActionEndsItsBatchOnly) {
  Executor::ExecuteInUpdate([] { throw engine::Error("broken"); });
  Executor::ExecuteInUpdate(Note("lost"));
  RunFrames();
  Executor::instance()->SetEnabled(false);
  Executor::ExecuteInUpdate(Note("next"));
  RunFrames();
  EXPECT_EQ(trace, "next");
  EXPECT_EQ(TakeExceptions().size(), 1u);
}

// The pointer is copied into the coroutine, so the string must outlive it. The body never waits
// and completes in a single step.
engine::Routine Append(std::string* text) {
  *text += "r";
  co_return;
}

// The executor is disabled before any frame runs. The routine still comes before the queued
// action, giving "ra", and no exception is raised.
TEST_F(RuntimeTest, AnExecutorPlacedInASceneStartsRoutinesWhileTheHostIsDisabled) {
  engine::SceneObject::Create("Placed")->AddComponent<Executor>();
  Executor::ExecuteRoutine(Append(&trace));
  Executor::ExecuteInUpdate(Note("a"));
  Executor::instance()->SetEnabled(false);
  RunFrames();
  EXPECT_EQ(trace, "ra");
  EXPECT_TRUE(TakeExceptions().empty());
}

// The one-shot action is registered second yet runs first, so losing focus gives "oe". Gaining it
// again gives only "E", as the one-shot is spent.
TEST_F(RuntimeTest, OneShotFocusActionsRunOnceAndFirst) {
  Executor::ExecuteOnEachApplicationFocus([&](bool focus) { trace += focus ? "E" : "e"; });
  Executor::ExecuteOnApplicationFocus([&](bool focus) { trace += focus ? "O" : "o"; });
  GetEngine().SetFocus(false);
  GetEngine().SetFocus(true);
  EXPECT_EQ(trace, "oeE");
}

// The timer is first asked after focus was already lost, so the gain that follows has no loss to
// pair with and leaves the 10 seconds alone.
TEST_F(RuntimeTest, ThePlayClockSkipsTimeWithoutFocusAndIgnoresALoneGain) {
  GetEngine().SetFocus(false);
  clock->Advance(10);
  EXPECT_NEAR(Tools::Ambit::GameTimer::GetTime(), 10, 0.1);
  GetEngine().SetFocus(true);
  // Each pass spends 15 seconds without focus and 1 with it. Of 42 seconds on the clock, 30 are
  // skipped, leaving 10 + 2 = 12.
  for (int gap = 0; gap < 2; ++gap) {
    GetEngine().SetFocus(false);
    clock->Advance(15);
    GetEngine().SetFocus(true);
    clock->Advance(1);
  }
  EXPECT_NEAR(Tools::Ambit::GameTimer::GetTime(), 12, 0.1);
}

TEST_F(RuntimeTest, ASequenceRunsAtOnceAndOutlivesTheScene) {
  const auto sequence = Sequence::Create();
  sequence->AddAction(Note("a")).AddDelay(1).AddAction(Note("b")).AddFrameDelay(30).AddAction(Note("c")).Run();
  // A second Run is refused with a log line and does not restart the steps, so "a" appears once.
  sequence->Run();
  EXPECT_TRUE(Logged("[harbek]: Sequence is already Running"));
  LoadAnotherScene();
  // "b" is due after 1 second, hence nothing new at 0.9 and "ab" at about 1.1. "c" then needs 30
  // more frames, which the last half second provides.
  Wait(0.9);
  EXPECT_EQ(trace, "a");
  Wait(0.2);
  EXPECT_EQ(trace, "ab");
  Wait(0.5);
  EXPECT_EQ(trace, "abc");
  EXPECT_FALSE(sequence->IsRunning());
}

// Three passes two seconds apart fall at 0, 2 and 4. At about 4.2 the sequence has already ended,
// so no pause follows the last pass. A repeat count of 0 still gives one pass, the single "0".
TEST_F(RuntimeTest, RepeatsWaitBetweenPassesButNotAfterTheLast) {
  const auto sequence = Sequence::RunRepeat(Note("x"), 3, 0, 2);
  Sequence::RunRepeat(Note("0"), 0);
  Wait(3.9);
  EXPECT_EQ(trace, "x0x");
  Wait(0.3);
  EXPECT_EQ(trace, "x0xx");
  EXPECT_FALSE(sequence->IsRunning());
}

// A routine object is used up by its first pass, so two passes give "r." and then ".". A function
// makes a new routine for each pass, giving "rr", and without delays both passes finish inside the
// call.
TEST_F(RuntimeTest, ARoutineStepRunsOnceWhereAStepFunctionRunsEveryPass) {
  Sequence::Create()->AddAction(Append(&trace)).AddAction(Note(".")).RunRepeat(2);
  RunFrames(5);
  Sequence::RunRepeat([this] { return Append(&trace); }, 2);
  EXPECT_EQ(trace, "r..rr");
}

// Both are stopped during their first delay. Stop lets the pass go on to its action, so "g"
// appears. StopNow only lets the delay finish, so it is still running right after the call but
// never reaches "a".
TEST_F(RuntimeTest, StopEndsAfterThePassAndStopNowAfterTheStep) {
  const auto gentle = Sequence::Create();
  const auto abrupt = Sequence::Create();
  gentle->AddDelay(1).AddAction(Note("g")).RunRepeat(Sequence::kForever);
  abrupt->AddDelay(1).AddAction(Note("a")).RunRepeat(Sequence::kForever);
  gentle->Stop();
  abrupt->StopNow();
  EXPECT_TRUE(abrupt->IsRunning());
  Wait(4);
  EXPECT_EQ(trace, "g");
  EXPECT_FALSE(gentle->IsRunning() || abrupt->IsRunning());
}

TEST_F(RuntimeTest, StoppedTimeHoldsOnlyGameDelaysAndNothingHangsTheFrame) {
  SetTimeScale(0);
  Sequence::Run(Note("game"), 0.5f);
  Sequence::Create()->AddRealTimeDelay(0.5f).AddAction(Note("real")).Run();
  // An endless sequence without steps has to give the frame back between passes, or the Wait below
  // would never return.
  Sequence::Create()->RunRepeat(Sequence::kForever);
  Wait(2);
  EXPECT_EQ(trace, "real");

  // Ends the sequence still waiting for game time. Otherwise the 2 seconds at half speed below
  // would cover its 0.5 second delay and add "game".
  Executor::StopAllRoutines();
  SetTimeScale(0.5f);
  Wait(2);
  EXPECT_EQ(trace, "real");
  EXPECT_FLOAT_EQ(engine::Time::FixedStep(), 0.01f);
}

// Only three handlers may leave a mark: the continuation of good, the catch of bad and its
// finally. Each must write "m" for the main thread.
TEST_F(RuntimeTest, APromiseSettledOnAnotherThreadContinuesOnTheMainOne) {
  using namespace Tools::Extensions::PromiseExtensions;
  const auto noteThread = [this](auto&&...) { trace += engine::Application::IsMainThread() ? "m" : "!"; };
  const Promise<int> good, bad;
  const auto same = ThenInMainThread(good, noteThread);
  const auto chained =
      ThenInMainThread(good, [](int value) { return Promise<std::string>::Resolved(std::to_string(value)); });
  const auto passed = CatchInMainThread(good, noteThread);
  const auto skipped = ThenInMainThread(bad, noteThread);
  const auto caught = CatchInMainThread(bad, noteThread);
  FinallyInMainThread(bad, noteThread);

  // Joining at once means both promises are settled before any frame runs. Promises with no
  // handler to call are settled too, while the others wait for the main thread.
  std::jthread([&] {
    good.Resolve(7);
    bad.Reject(engine::Error("refused"));
  }).join();
  EXPECT_TRUE(passed.IsResolved() && skipped.IsRejected() && same.IsPending() && caught.IsPending());
  RunFrames();
  EXPECT_EQ(trace, "mmm");
  // A handler without a result passes the value on, and a caught promise still carries its error.
  EXPECT_EQ(same.GetValue(), 7);
  EXPECT_EQ(chained.GetValue(), "7");
  EXPECT_EQ(engine::MessageOf(caught.GetError()), "refused");
}

// The controller must see the requested position during InitScene. Afterwards the added scene is
// gone by name while its root lives on, and Debug, whose Disabler names only iOS, cannot be found.
TEST_F(RuntimeTest, AnAddedSceneIsPlacedBeforeItsControllerStarts) {
  WriteAsset("scenes/annex.yaml", "children: {Root: {Annex: {}}, Debug: {Disabler: {showOnIOS: true}}}");
  const auto loaded = Annex::LoadSceneAsync("annex", engine::Vec3(1, 2, 3));
  RunFrames(2);
  EXPECT_THAT(loaded.GetValue()->GetComponent<Annex>()->placeAtInit, IsNear(engine::Vec3(1, 2, 3)));
  EXPECT_FALSE(engine::Scenes::Find("annex"));
  EXPECT_FALSE(engine::SceneObject::Find("Debug"));
}

// Half of one real second brings 10 down to 5 although game time stands still. The first reported
// value is the start, the last is exactly 0, and "done" comes once.
TEST_F(RuntimeTest, ACountRunsOnRealTimeAndEndsExactlyOnItsTarget) {
  SetTimeScale(0);
  std::vector<int> values;
  Tools::Extensions::ValueExtension::IncrementTo(
      10, 0, 1, [&](int value) { values.push_back(value); }, Note("done"));
  Wait(0.5);
  EXPECT_EQ(values.front(), 10);
  EXPECT_EQ(values.back(), 5);
  Wait(1);
  EXPECT_EQ(values.back(), 0);
  EXPECT_EQ(trace, "done");
}

TEST_F(RuntimeTest, RetriesWaitLongerEachTimeUntilTheLimit) {
  std::vector<int> attemptSeconds;
  // The callback refers to the object being constructed, which works because it is not called
  // before Start.
  Tools::Class::ExponentialBackOff backOff(
      [&](int) {
        attemptSeconds.push_back(engine::RoundToInt(static_cast<float>(engine::Time::Now())));
        backOff.Failed();
      },
      1, 2, 4);
  backOff.Start();
  EXPECT_TRUE(backOff.IsPending());
  Wait(20);
  // Waits of 1, 2 and 4 seconds put the attempts at 0, 1, 3 and 7. The fourth failure ends the
  // series, so the delay, by then doubled to 8, is not waited for.
  EXPECT_THAT(attemptSeconds, ElementsAre(0, 1, 3, 7));
  EXPECT_TRUE(backOff.HasFailed());
  EXPECT_EQ(backOff.CurrentDelay(), 8);
}

// The temporary is destroyed at the end of this statement, while its retry is still a second away.
TEST_F(RuntimeTest, DestroyingABackOffCancelsItsRetry) {
  Tools::Class::ExponentialBackOff([&](int) { trace += "retry"; }, 1, 2).Failed();
  Wait(2);
  EXPECT_EQ(trace, "");
}

// Two failures in a row leave one retry, which reports attempt 2, so the trace is "02" and not
// "012". Success puts the delay back to 1 but keeps the index, and Reset cancels the retry that
// the last failure had planned.
TEST_F(RuntimeTest, ASuccessOrAResetEndsTheBackingOff) {
  Tools::Class::ExponentialBackOff backOff([&](int attempt) { trace += std::to_string(attempt); }, 1, 2,
                                           Tools::Class::ExponentialBackOff::kNoLimit);
  backOff.Start();
  backOff.Failed();
  backOff.Failed();
  Wait(3);
  backOff.Succeded();
  EXPECT_TRUE(backOff.HasSucceded() && backOff.RepetitionIndex() == 2 && backOff.CurrentDelay() == 1);
  backOff.Failed();
  backOff.Reset();
  Wait(3);
  EXPECT_EQ(trace, "02");
}

// AddSequence takes the steps that tail has at that moment, so "late" is never seen. The trace is
// also the condition, which is why adding "go" releases the "!".
TEST_F(RuntimeTest, ASequenceWaitsForAConditionAndCopiesTheStepsOfAnother) {
  const auto tail = Sequence::Create();
  const auto sequence = Sequence::Create();
  sequence->WaitUntil([&] { return trace == "go"; }).AddSequence(tail->AddAction(Note("!"))).Run();
  tail->AddAction(Note("late"));
  RunFrames(5);
  trace += "go";
  RunFrames(5);
  EXPECT_EQ(trace, "go!");
}

TEST_F(RuntimeTest, APromiseWithoutAValueChainsAndPassesItsStepsFailureOn) {
  using namespace Tools::Extensions::PromiseExtensions;
  const auto done = Promise<>::Resolved();
  const auto counted = ThenInMainThread(done, [] { return Promise<int>::Resolved(3); });
  const auto failed = ThenInMainThread(done, [] { return Promise<int>::Rejected(engine::Error("refused")); });
  // The source promise is already resolved, yet the step waits for a frame instead of running
  // inside the call.
  EXPECT_TRUE(counted.IsPending());
  RunFrames();
  EXPECT_EQ(counted.GetValue(), 3);
  EXPECT_EQ(engine::MessageOf(failed.GetError()), "refused");
}

// Halfway in time the quadratic curve is at 0.25, so x is 1 + 0.25 * 4 = 2, y stays 1 and z is 1 -
// 0.25 * 4 = 0. A duration of 0 goes straight to the target and still calls the completion
// callback.
TEST_F(RuntimeTest, AVectorCountsAlongItsCurveAndAtOnceWithoutADuration) {
  using namespace Tools::Extensions::ValueExtension;
  engine::Vec3 eased{0};
  engine::Vec2 instant{0};
  IncrementTo(
      engine::Vec3(1), engine::Vec3(5, 1, -3), 1, [&](engine::Vec3 value) { eased = value; }, {},
      Easing::QuadraticEaseIn);
  IncrementTo(
      engine::Vec2(0), engine::Vec2(1, 2), 0, [&](engine::Vec2 value) { instant = value; }, Note("done"));
  RunFrames();
  EXPECT_EQ(instant, engine::Vec2(1, 2));
  EXPECT_EQ(trace, "done");
  Wait(0.5);
  EXPECT_THAT(eased, IsNear(engine::Vec3(2, 1, 0)));
}

// The older instance is the one returned, and the younger takes over when it is destroyed. With
// both gone the answer is null, not a new object.
TEST_F(RuntimeTest, TwoAmbitSingletonsAreReportedAndADestroyedOneIsNotMadeAgain) {
  const auto first = Make<Keeper>();
  const auto second = Make<Keeper>();
  EXPECT_TRUE(Keeper::Instance() == first);
  EXPECT_TRUE(Logged("never be more than 1 singleton"));
  engine::DestroyImmediate(first);
  EXPECT_TRUE(Keeper::Instance() == second);
  engine::DestroyImmediate(second);
  EXPECT_FALSE(Keeper::Instance());
}

}  // namespace

}  // namespace Corvana
