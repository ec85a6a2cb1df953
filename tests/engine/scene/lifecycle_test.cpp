/*
 * Runs the engine frame by frame and compares the order of the callbacks that behaviours, systems
 * and scene hooks receive with an expected text. Each probe appends its object's name and the
 * callback to one global script, which may then run an action planted for that step, so a test can
 * interfere from inside a callback. Reading the trace empties it, so an expectation covers what
 * happened since the last reading. The later tests count physics steps against game time and check
 * the poses of plain and rectangular transforms.
 */
#include "engine/base/text.h"
#include "engine/runtime/system.h"
#include "engine/scene/rect_transform.h"
#include "support/engine_test.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

/// What the probes have been through, and what they do on the way.
struct Script {
  std::string trace;
  std::function<void(Behaviour& probe, const std::string& step)> react;
};

struct Probe : Behaviour {
  void Note(std::string_view callback) {
    Script& script = Global<Script>();
    const std::string step = fmt::format("{}.{}", Name(), callback);
    script.trace += step + ' ';
    // The step is in the trace before the reaction runs, so callbacks that the reaction sets off
    // are listed after it, and a step whose reaction throws is still listed.
    if (script.react) script.react(*this, step);
  }

 private:
  void OnWake() override { Note("wake"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnUpdate() override { Note("update"); }
  void OnFocus(bool focused) override { Note(focused ? "focus" : "blur"); }
  void OnPause(bool paused) override { Note(paused ? "pause" : "resume"); }
  void OnQuit() override { Note("quit"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
};

struct EarlyProbe final : Probe {
  // The lower order wakes this kind first: in the scene test below, Early stands last in the file
  // and yet wakes before A.
  static void Describe(TypeBuilder<EarlyProbe>& type) { type.WakeOrder(-1); }
};

struct BusyProbe final : Probe {
  void OnPhysicsStep() override { Note("step"); }
  void OnLateUpdate() override { Note("late"); }

  Routine Run() {
    co_await NextPhysicsStep{};
    Note("stepped");
    co_await NextFrame{};
    Note("routine");
    co_await EndOfFrame{};
    Note("end");
  }
};

/// Waits a frame, then switches its own object off, which ends it where it stands.
Routine SwitchOffLater(Ref<SceneObject> object) {
  co_await NextFrame{};
  object->SetActive(false);
  co_await NextFrame{};
  throw Error("a routine of an inactive object went on");
}

struct ProbeSystem final : System {
  void OnInput() override { Global<Script>().trace += "input "; }
  void OnSimulate() override { Global<Script>().trace += "simulate "; }
  void OnAnimate() override { Global<Script>().trace += "animate "; }
  void OnDraw() override { Global<Script>().trace += "draw "; }
};

struct StepCounter final : Behaviour {
  void OnPhysicsStep() override { steps.push_back(Time::Delta()); }
  std::vector<float> steps;
};

class LifecycleTest : public EngineTest {
 protected:
  void Configure(EngineSetup& setup) override {
    setup.types.Add<Probe, EarlyProbe, BusyProbe>();
    setup.beforeFirstScene.push_back([] { Global<Script>().trace += "before "; });
    setup.afterFirstScene.push_back([] { Global<Script>().trace += "after "; });
  }

  static std::string Trace() { return std::string(Trim(std::exchange(Global<Script>().trace, {}))); }

  /// Does `action` the first time that a probe reaches `step`.
  static void On(std::string step, std::function<void(Behaviour&)> action) {
    // The action is moved out before it is called, so a step that it causes itself, or one reached
    // again later, finds nothing left to run. Calling On again replaces the former reaction.
    Global<Script>().react = [step, action](Behaviour& probe, const std::string& reached) mutable {
      if (reached == step && action) std::exchange(action, nullptr)(probe);
    };
  }
};

TEST_F(LifecycleTest, AFrameRunsItsPhasesInOrder) {
  Global<ProbeSystem>();
  const Ref<BusyProbe> probe = Make<BusyProbe>("P");
  probe->StartRoutine(probe->Run());
  // Just one fixed step of 0.02 s falls due, so the step, the simulation and the routine's first
  // note appear once. The second frame, 0.001 s long, is too short for another.
  clock->Advance(0.02);
  GetEngine().RunFrame();
  EXPECT_EQ(Trace(), "P.wake P.enable input P.start P.step simulate P.stepped P.update animate P.late draw");

  // Only marks the object: it goes through the whole next frame, its routine included, and is
  // disabled and destroyed after that.
  Destroy(probe->Owner());
  clock->Advance(0.001);
  GetEngine().RunFrame();
  EXPECT_EQ(Trace(), "input P.update P.routine animate P.late draw P.end P.disable P.destroy");
  EXPECT_FALSE(probe);
}

TEST_F(LifecycleTest, ASceneWakesInOrderBetweenTheHooksAndOnlyThenStarts) {
  // Hidden is inactive and gets no callback at all, while Off is active with a disabled probe: it
  // wakes but is neither enabled nor started.
  WriteAsset("scenes/first.yaml", R"(
children:
  A: {Probe: , children: {Hidden: {active: false, Probe: }}}
  Off: {Probe: {enabled: false}}
  Early: {EarlyProbe: }
)");
  GetEngine().Start("first");
  EXPECT_EQ(Trace(), "before Early.wake Early.enable A.wake A.enable Off.wake after");
  RunFrames();
  EXPECT_EQ(Trace(), "Early.start A.start Early.update A.update");

  GetEngine().SetPaused(true);
  RunFrames();
  // Pausing reaches Off too, since it is awake though disabled. The order is that of the scene and
  // not of waking, so Early comes last.
  EXPECT_EQ(Trace(), "A.pause Off.pause Early.pause");
  GetEngine().Quit();
  GetEngine().Quit();
  EXPECT_EQ(Trace(), "A.quit Off.quit Early.quit");
}

TEST_F(LifecycleTest, ABehaviourStartsOnceHoweverOftenItIsEnabled) {
  const Ref<Probe> probe = Make<Probe>("P");
  // Disabled before its first frame, the probe has its start put off until the first frame that
  // finds it enabled.
  probe->SetEnabled(false);
  RunFrames();
  probe->SetEnabled(true);
  RunFrames();
  probe->Owner().SetActive(false);
  probe->Owner().SetActive(true);
  RunFrames();
  EXPECT_EQ(Trace(), "P.wake P.enable P.disable P.enable P.start P.update P.disable P.enable P.update");
}

TEST_F(LifecycleTest, AnyCallbackMayDestroyDeactivateOrGrowItsOwnTree) {
  // Each of these runs inside each of the ten callbacks listed below, on the middle object B,
  // which has a parent, a sibling D and a child C.
  const std::vector<std::function<void(Behaviour&)>> actions = {
      [](Behaviour& probe) { DestroyImmediate(RefBase(&probe)); },
      [](Behaviour& probe) { DestroyImmediate(RefBase(&probe.Owner())); },
      [](Behaviour& probe) { DestroyImmediate(RefBase(&probe.GetTransform().Root().Owner())); },
      [](Behaviour& probe) { Destroy(probe.GetTransform().Root().Owner()); },
      [](Behaviour& probe) { probe.GetTransform().Root().Owner().SetActive(false); },
      [](Behaviour& probe) { probe.GetTransform().SetParent(nullptr); },
      [](Behaviour& probe) { SceneObject::Create("New", probe.GetTransform())->AddComponent<Probe>(); },
      [](Behaviour& probe) { probe.SetEnabled(false); },
      [](Behaviour& probe) { probe.Owner().SetActive(false); },
      [](Behaviour& probe) { probe.StartRoutine(SwitchOffLater(probe.Owner())); },
      [](Behaviour& probe) {
        probe.StartRoutine(SwitchOffLater(probe.Owner()));
        probe.StopAllRoutines();
      },
  };
  for (const char* callback :
       {"wake", "enable", "start", "step", "update", "late", "blur", "pause", "disable", "destroy"}) {
    for (const auto& action : actions) {
      On(fmt::format("B.{}", callback), action);
      Spawn("{BusyProbe: , children: {B: {BusyProbe: , children: {C: {BusyProbe: }}}, D: {BusyProbe: }}}");
      RunFrames(2);
      GetEngine().SetFocus(false);
      GetEngine().SetFocus(true);
      GetEngine().SetPaused(true);
      GetEngine().SetPaused(false);
      RunFrames(2);
      // The roots are copied first, as destroying one may change the list being walked. The second
      // pass takes whatever is still a root after the first, such as an object that detached
      // itself during a callback.
      for (Transform* root : std::vector(Scenes::Active()->Roots())) Destroy(root->Owner());
      RunFrames();
      for (Transform* root : std::vector(Scenes::Active()->Roots())) DestroyImmediate(RefBase(&root->Owner()));

      std::map<std::string, std::map<std::string, int>> counts;
      const std::string trace = ReplaceAll(Trace(), "(Clone)", "");
      for (const std::string_view step : Split(trace, ' ')) {
        ++counts[std::string(Split(step, '.')[0])][std::string(Split(step, '.')[1])];
      }
      // An object that never woke leaves no step and is not counted. Looking up a callback that is
      // missing adds a zero, so the checks also catch one that never came.
      for (auto& [name, count] : counts) {
        EXPECT_EQ(count["wake"], 1) << name << " in " << trace;
        EXPECT_EQ(count["destroy"], 1) << name << " in " << trace;
        EXPECT_EQ(count["enable"], count["disable"]) << name << " in " << trace;
      }
      // The space after the name keeps B.stepped from passing for B.step.
      EXPECT_THAT(trace, HasSubstr(fmt::format("B.{} ", callback))) << trace;
      ASSERT_EQ(Scenes::ObjectCount(), 0) << trace;
    }
  }
}

TEST_F(LifecycleTest, OneDisabledByAnEarlierUpdateMissesItsOwn) {
  Make<Probe>("A");
  const Ref<Probe> b = Make<Probe>("B");
  RunFrames();
  Trace();
  On("A.update", [&](Behaviour&) {
    // B comes after A in the update order, so it loses this frame's update. C wakes, is enabled
    // and starts within the same frame, but gets no update in it.
    b->SetEnabled(false);
    Make<Probe>("C");
  });
  RunFrames();
  EXPECT_EQ(Trace(), "A.update B.disable C.wake C.enable C.start");
}

TEST_F(LifecycleTest, AnExceptionIsLoggedWithItsPathAndTheFrameGoesOn) {
  Spawn("{name: Room, children: {A: {Probe: }, B: {Probe: }}}");
  On("A.update", [](Behaviour&) { throw Error("broken"); });
  RunFrames();
  EXPECT_THAT(Trace(), testing::EndsWith("A.update B.update"));
  EXPECT_THAT(TakeExceptions(), ElementsAre("Room/A (Probe): broken"));
  EXPECT_EQ(Log::ExceptionCount(), 1);
}

TEST_F(LifecycleTest, LookUpsSkipAMarkedTreeButAChildMovedOutInTimeSurvives) {
  const Ref<SceneObject> lift = Spawn("{name: Lift, children: {Agent: {tag: Player, Probe: }}}");
  const Ref<Probe> agent = FindObjectOfType<Probe>();
  EXPECT_EQ(SceneObject::Find("Lift/Agent"), &agent->Owner());

  // This hides the tree from look-ups at once, though it exists until the frame ends. Detaching
  // Agent before then takes it out of the marked tree.
  Destroy(lift);
  EXPECT_FALSE(FindObjectOfType<Probe>());
  EXPECT_FALSE(SceneObject::FindWithTag("Player"));
  agent->GetTransform().SetParent(nullptr);
  RunFrames();
  EXPECT_FALSE(lift);
  EXPECT_EQ(SceneObject::FindWithTag("Player"), &agent->Owner());
}

TEST_F(LifecycleTest, ADelayedDestructionWaitsForGameTime) {
  const Ref<SceneObject> object = SceneObject::Create("Smoke");
  Destroy(object, 1);
  Time::SetScale(0.5f);
  // At half speed 1.9 s are 0.95 s of game time, just short of the delay; 0.2 s more make it 1.05
  // s.
  Wait(1.9);
  EXPECT_TRUE(object);
  Wait(0.2);
  EXPECT_FALSE(object);
}

TEST_F(LifecycleTest, ALoadReplacesAllButTheKeptObjectsAndAnAdditiveOneReplacesNothing) {
  WriteAsset("project.yaml", "scenes: [first, second]");
  WriteAsset("scenes/first.yaml", "children: {Old: , Kept: }");
  WriteAsset("scenes/second.yaml", "children: {New: }");
  Restart();
  GetEngine().Start();
  const Ref<SceneObject> kept = SceneObject::Find("Kept");
  KeepAcrossScenes(*kept);
  Scenes::Load(1);
  RunFrames();
  EXPECT_FALSE(SceneObject::Find("Old"));
  EXPECT_EQ(kept->GetScene()->BuildIndex(), -1);
  EXPECT_EQ(Scenes::Active()->BuildIndex(), 1);

  const auto added = Scenes::Load("first", LoadMode::Additive);
  const auto missing = Scenes::Load("nowhere", LoadMode::Additive);
  RunFrames();
  EXPECT_TRUE(missing.IsRejected());
  Scenes::Merge(added.GetValue(), Scenes::Active());
  EXPECT_EQ(SceneObject::Find("Old")->GetScene(), SceneObject::Find("New")->GetScene());
  EXPECT_FALSE(Scenes::Find("first"));
}

TEST_F(LifecycleTest, PhysicsStepsFollowGameTimeThroughHitchesAndSlowMotion) {
  std::vector<float>& steps = Make<StepCounter>()->steps;
  Wait(1);
  EXPECT_EQ(std::exchange(steps, {}), std::vector(50, 0.02f));

  // A hitch of 30 s would owe 1500 steps of 0.02 s. Only 5 are run, and the rest are not made up
  // for later.
  clock->Advance(30);
  GetEngine().RunFrame();
  EXPECT_EQ(std::exchange(steps, {}).size(), 5u);

  RunFrames();
  Time::SetScale(0.01f);
  // Step and speed shrink together: 0.0002 s of game time at a hundredth of the speed is again
  // 0.02 s on the clock.
  Time::SetFixedStep(0.0002f);
  RunFrames();
  EXPECT_EQ(std::exchange(steps, {}).size(), 1u);

  Time::SetFixedStep(0);
  Wait(1);
  EXPECT_TRUE(steps.empty());
}

using TransformTest = EngineTest;

TEST_F(TransformTest, ReparentingKeepsTheWorldPose) {
  Transform& parent = Spawn("{position: [1, 2, 3], rotation: [0, 90, 0], scale: 2}")->GetTransform();
  Transform& child = Spawn("{position: [5, 2, 3], children: {Tip: {position: [0, 0, 1]}}}")->GetTransform();
  child.SetParent(parent);
  // The child lies 4 units along x from a parent that is turned by 90 degrees and scaled by 2,
  // which makes 2 units along the parent's z.
  EXPECT_THAT(child.LocalPosition(), IsNear(Vec3(0, 0, 2)));
  EXPECT_THAT(child.GetChild(0).Position(), IsNear(Vec3(5, 2, 4)));

  parent.SetPosition({0, 0, 0});
  EXPECT_THAT(child.GetChild(0).Position(), IsNear(Vec3(4, 0, 1)));
  EXPECT_THROW(parent.SetParent(child.GetChild(0)), ArgumentError);
}

TEST_F(TransformTest, AFlattenedParentBreedsNoNaNsAndFlattensNobodyForGood) {
  Transform& parent = Spawn("{scale: [1, 0, 1]}")->GetTransform();
  Transform& child = Spawn("{position: [1, 1, 1]}")->GetTransform();
  child.SetParent(parent);
  // A height scaled to zero cannot be inverted, so the child loses its y of 1 and lands in the
  // parent's plane. Once detached, its scale must be 1 again.
  EXPECT_THAT(child.Position(), IsNear(Vec3(1, 0, 1)));
  child.SetParent(nullptr);
  EXPECT_THAT(child.LocalScale(), IsNear(Vec3(1)));
}

TEST_F(TransformTest, RectsFollowTheirAnchorsWhenTheParentGrows) {
  const Ref<SceneObject> panel = Spawn(R"(
rect: {size: [200, 100]}
children:
  Inner: {rect: {inset: 10}, children: {Corner: {rect: {anchor: top-right, size: [20, 20], position: [-10, -10]}}}}
)");
  RectTransform& corner = *panel->GetTransform().Find("Inner/Corner")->AsRect();
  // Inner is inset by 10 to 180 x 80, so its top right is (90, 40). Corner's centre lies 10 in
  // from there and half its size is 10, so its own top right is the same point. At a width of 400
  // that point moves to x = 190.
  EXPECT_THAT(corner.WorldCorners()[2], IsNear(Vec3(90, 40, 0)));
  panel->GetComponent<RectTransform>()->SetSize({400, 100});
  EXPECT_THAT(corner.WorldCorners()[2], IsNear(Vec3(190, 40, 0)));

  corner.SetPosition({0, 0, 0});
  EXPECT_THAT(corner.AnchoredPosition(), IsNear(Vec2(-190, -40)));
}

}  // namespace
