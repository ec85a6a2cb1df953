/*
 * Pins how the extension helpers treat collections, text, enums, transforms, rectangles,
 * animators, bundles and delayed actions, odd inputs included. Tests of plain values stand alone,
 * while those that need a running engine use ExtensionsTest, which registers the Ledger behaviour
 * and offers a small animator and a call counter. These mostly spawn a scene from text, call a
 * helper, let time or frames pass where the effect needs it, and then read the scene back.
 */
#include <set>

#include "../framework_test.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/ui/grid_layout.h"
#include "framework/core/extensions/animator_utils.h"
#include "framework/core/extensions/array_extension.h"
#include "framework/core/extensions/asset_bundle_extensions.h"
#include "framework/core/extensions/behaviour_extensions.h"
#include "framework/core/extensions/dictionnary_extensions.h"
#include "framework/core/extensions/effects/environment_checker.h"
#include "framework/core/extensions/enum_utils.h"
#include "framework/core/extensions/event_system_extensions.h"
#include "framework/core/extensions/harbek_rect_trasform_extensions.h"
#include "framework/core/extensions/i_enumerable_extensions.h"
#include "framework/core/extensions/scene_object_extensions.h"
#include "framework/core/extensions/serializable_dictionaries.h"
#include "framework/core/extensions/serializable_events.h"
#include "framework/core/extensions/string_extensions.h"
#include "framework/core/extensions/transform_utils.h"
#include "framework/core/runtime/animator_controller_extensions.h"
#include "framework/core/tools/device/device_detector.h"

namespace Corvana::Tools::Extensions {
namespace {

using namespace Harbek::Tools::Extensions;
using namespace Harbek::Tools::SerializableDictionary;
using engine::Vec2;
using engine::Vec3;
using testing::ElementsAre;

// The numbers are neither in order nor adjacent, so a position, a value and a place in the
// declaration can't be mistaken for one another. The tests expect the values listed as Left,
// Right, Unknown, which is not the order of -1, 2, 5.
enum class Side { Unknown = -1, Right = 5, Left = 2 };

void Describe(engine::TypeBuilder<Side>& type) {
  type.Value("Unknown", Side::Unknown).Value("Right", Side::Right).Value("Left", Side::Left);
}

// Carries two dictionaries and an event to load from text, and serves elsewhere as a plain
// behaviour that routines and delayed actions can run on.
struct Ledger final : engine::Behaviour {
  static void Describe(engine::TypeBuilder<Ledger>& type) {
    type.Field("byObject", &Ledger::byObject).Field("byColor", &Ledger::byColor).Field("onToggle", &Ledger::onToggle);
  }
  SceneObjectTransformDictionary byObject;
  ColorJSONDictionary byColor;
  AmbitBoolEvent onToggle;
};

class ExtensionsTest : public FrameworkTest {
 protected:
  void Configure(engine::EngineSetup& setup) override {
    FrameworkTest::Configure(setup);
    // Scene texts in these tests name Ledger, so its type has to be registered along with those of
    // the base fixture.
    setup.types.Add<Ledger>();
  }

  // The two states set different x positions, 1 and 2, so a test can tell from the transform which
  // clip is playing. Their lengths, one and two seconds, are what the waits in the tests are
  // measured against.
  engine::Ref<engine::Animator> SpawnAnimator() {
    return Spawn(R"(
Animator:
  controller:
    states:
      Idle: {length: 1, position.x: 1}
      Shown: {if: Show, hold: true, length: 2, position.x: 2})")
        ->GetComponent<engine::Animator>();
  }

  int calls = 0;
  std::function<void()> count = [this] { ++calls; };
};

TEST(Collections, PositionsClampLoopAndPingPong) {
  const std::vector<char> list = {'a', 'b', 'c'};
  std::string clamped, looped, bounced;
  for (int i = 0; i < 8; ++i) {
    // Positions run from -2 to 5 here, so both ends are clamped: three times 'a', one 'b', then
    // 'c' from position 2 on.
    clamped += ListExtension::ClampElement(list, i - 2);
    looped += ListExtension::LoopElement(list, i);
    bounced += ListExtension::PingPongElement(list, i);
  }
  EXPECT_EQ(clamped, "aaabcccc");
  EXPECT_EQ(looped, "abcabcab");
  // The bounce repeats the elements at both ends, so three elements have a period of six, not
  // four: position 3 is 'c' again and position 6 is 'a' again.
  EXPECT_EQ(bounced, "abccbaab");
  EXPECT_THROW(ListExtension::LoopElement(list, -1), std::out_of_range);
  EXPECT_THROW(ListExtension::PingPongElement(std::vector<int>(), 0), std::out_of_range);
  EXPECT_TRUE(ListExtension::GetFirstXItem(list, -1).empty());
  EXPECT_EQ(ArrayExtension::Last(std::vector<int>()), 0);
}

TEST_F(ExtensionsTest, ShufflesAreUniformAndLeaveTheSharedGeneratorAlone) {
  // A copy of the generator, not a reference: if the shuffles drew from the shared one, its next
  // bits would no longer match the copy's.
  engine::Random before = engine::Random::Shared();
  std::map<std::string, int> orders;
  for (int i = 0; i < 3000; ++i) ++orders[ArrayExtension::Shuffled(std::string("abc"))];
  EXPECT_EQ(orders.size(), 6u);
  // Six orders share 3000 shuffles, 500 each on average with a standard deviation of about 20, so
  // the margin of 90 is more than four deviations wide.
  for (const auto& [order, times] : orders) EXPECT_NEAR(times, 500, 90) << order;
  EXPECT_EQ(engine::Random::Shared().NextBits(), before.NextBits());
}

TEST(Collections, FiltersRemoveAndMoveReplacementsToTheEnd) {
  std::vector<char> list = {'A', 'X', 'A', 'Y'};
  // Both 'A's leave their places, the rest close up in order, and one 'N' for each match goes to
  // the end.
  EXPECT_THAT(IEnumerableExtensions::ReplaceFilter(list, 'N', [](char c) { return c == 'A'; }),
              ElementsAre('X', 'Y', 'N', 'N'));
  EXPECT_THAT(IEnumerableExtensions::RemoveFilter(list, [](char c) { return c != 'Y'; }), ElementsAre('Y'));
}

TEST(Collections, TextFormsKeepTheirLayout) {
  const std::vector<int> list = {1, 2, 3};
  EXPECT_EQ(ArrayExtension::Stringified(list, true), "[3]: 1, 2, 3");
  // The first element has no tab in this layout, unlike the others.
  EXPECT_EQ(ArrayExtension::Stringified(list, false), "[3]: \n[\n1,\n\t2,\n\t3\n]");
  EXPECT_EQ(ListExtension::GetString(EnumUtils::GetValues<Side>()), "[3]:\n\tLeft,\n\tRight,\n\tUnknown");
  // Key 1 is in both dictionaries, and the earlier one wins: it keeps 1 rather than 2.
  const auto fused = DictionnaryExtensions::Fuse<IntIntDictionary>({{{1, 1}}, {{1, 2}, {2, 3}}});
  EXPECT_EQ(DictionnaryExtensions::IntoString(fused),
            "Directory<int, int> :\nKey : 1 - Value : 1\nKey : 2 - Value : 3");
}

TEST(Collections, TryParseSaturatesWhereParseThrows) {
  const std::tuple<const char*, bool, int> cases[] = {{" 42", true, 42},
                                                      {"99999999999", true, INT32_MAX},
                                                      {"-99999999999", true, INT32_MIN},
                                                      {"abc", false, 0},
                                                      {"1.5", false, 0}};
  for (const auto& [text, reads, expected] : cases) {
    // Starting from -1 shows that a failed read writes 0 instead of leaving the result as it was.
    int result = -1;
    EXPECT_EQ(StringExtensions::TryParse(text, result), reads) << text;
    EXPECT_EQ(result, expected) << text;
  }
  // The same digits that TryParse caps at INT32_MAX are an error here.
  EXPECT_THROW(StringExtensions::Parse<int>("99999999999"), engine::FormatError);
  EXPECT_EQ(StringExtensions::Parse<Side>("left"), Side::Left);
}

// The references name children of the spawned object, yet the lookups use the copy's children.
// They succeed only if keys, values and the event's target were all carried over to the copy.
TEST_F(ExtensionsTest, DictionariesAndEventsLoadAndFollowACopy) {
  const auto copy = engine::Instantiate(Spawn(R"(
Ledger:
  byObject: [[Key, Value]]
  byColor: [["#ff0000", {a: [1]}]]
  onToggle: Key:SceneObject.SetActive
children: {Key: {}, Value: {}})"));
  const auto ledger = copy->GetComponent<Ledger>();
  const auto key = SceneObjectExtensions::GetChildren(copy)[0];
  EXPECT_TRUE(ledger->byObject.at(key) == copy->GetTransform().Find("Value"));
  const auto reloaded = engine::FromJson<ColorJSONDictionary>(engine::ToJson(ledger->byColor));
  EXPECT_EQ(reloaded.at(engine::Color{1, 0, 0})->ToString(), R"({"a":[1]})");
  ledger->onToggle.Invoke(false);
  EXPECT_FALSE(key->ActiveSelf());
}

TEST_F(ExtensionsTest, OneCoordinateChangesAndTheOthersStay) {
  using namespace TransformUtils;
  // The parent's turn of 45 degrees separates local from world angles: a world angle of 90 would
  // leave the child at a local 45.
  const auto child = Spawn("{rotation: [0, 45, 0], children: {C: {rotation: [10, 20, 30], scale: [1, 2, 3]}}}")
                         ->GetTransform()
                         .Find("C");
  SetLocalRotation(child, kKeep, 90);
  SetScaleY(child->Owner(), 7);
  EXPECT_THAT(child->LocalEulerAngles(), IsNear(Vec3(10, 90, 30)));
  EXPECT_THAT(child->LocalScale(), IsNear(Vec3(1, 7, 3)));
}

TEST_F(ExtensionsTest, SearchesPreferDirectChildrenAndWalksSurviveChanges) {
  const auto root = Spawn("{name: R, children: {X: {children: {N: {}}}, N: {}}}");
  std::vector<std::string> paths;
  for (const auto& found : TransformUtils::FindChildrenWithName(root->GetTransform(), "N"))
    paths.push_back(SceneObjectExtensions::GetHierarchyName(found));
  // The full search goes depth first in child order, so the N under X comes before the root's own
  // N. The single search below still returns the direct child.
  EXPECT_THAT(paths, ElementsAre("R.X.N", "R.N"));
  EXPECT_EQ(TransformUtils::FindChildWithName(root->GetTransform(), "N")->Path(), "R/N");

  SceneObjectExtensions::SetLayerToAllChildren(root, 5);
  EXPECT_EQ(root->GetTransform().Find("X/N")->Owner().Layer(), 5);
  // Each call takes a child out of the list being walked. A walk by live index would remove X,
  // find N moved into its slot, and step past it.
  TransformUtils::ForAllChildren(root, [](engine::Transform& child) { child.SetParent(nullptr); });
  EXPECT_EQ(root->GetTransform().ChildCount(), 0);
}

TEST_F(ExtensionsTest, TheScreensFarEdgesAreOffScreen) {
  using namespace HarbekRectTrasformExtensions;
  const auto rect = SceneObjectExtensions::GetRectTransform(Spawn("rect: {size: [100, 50], pivot: [0, 0]}"));
  EXPECT_TRUE(IsFullyVisible(rect));
  // The right edge now lies exactly on the screen's width, and its two corners no longer count as
  // visible.
  rect->SetAnchoredPosition({engine::Screen::Width() - 100, 0});
  EXPECT_EQ(CountCornersVisibleFrom(rect, {}), 2);
  // Covering 200 by 200 from 100 by 50 takes the larger of the factors 2 and 4, which gives 400 by
  // 200.
  TransformUtils::Rescale(rect, 200, 200, RESCALE_MODE::COVER);
  EXPECT_THAT(rect->SizeDelta(), IsNear(Vec2(400, 200)));
}

TEST_F(ExtensionsTest, DelayedActionsEndWithTheirBehaviour) {
  const auto ledger = Make<Ledger>();
  // A delay of zero runs the action within the call, before any frame.
  BehaviourExtensions::ExecuteWithDelay(ledger, 0, count);
  EXPECT_EQ(calls, 1);
  // With time stopped, only the action that passes `true` can run. It makes the count 2, which
  // meets the condition awaited below, and that makes it 3.
  engine::Time::SetScale(0);
  BehaviourExtensions::ExecuteWithDelay(ledger, 1, count, true);
  BehaviourExtensions::ExecuteWithDelay(ledger, 1, count);
  BehaviourExtensions::Wait(
      ledger, [&] { return calls == 2; }, count);
  Wait(2);
  EXPECT_EQ(calls, 3);
  // The action on scaled time is still pending here. Time then runs for longer than its one
  // second, and the count must stay at 3.
  BehaviourExtensions::ForceDestroy(ledger, ledger->Owner());
  engine::Time::SetScale(1);
  Wait(2);
  EXPECT_EQ(calls, 3);
}

TEST_F(ExtensionsTest, ClipCallbacksWaitAWholeClip) {
  const auto animator = SpawnAnimator();
  AnimatorControllerExtensions::OnNextClipFinished(animator, count);
  // Five seconds are several lengths of Idle, yet the callback stays silent: it waits for the next
  // clip, not for the one that was playing when it was registered.
  Wait(5);
  const auto playing = Make<Ledger>()->StartRoutine(AnimatorUtils::PlayAndWaitAnimationEnd(animator, "Shown"));
  // Shown lasts two seconds. At 1.9 neither the callback nor the routine may have finished, and at
  // 2.1 both must have.
  Wait(1.9);
  EXPECT_TRUE(calls == 0 && playing.IsRunning());
  Wait(0.2);
  EXPECT_TRUE(calls == 1 && !playing.IsRunning());
}

TEST_F(ExtensionsTest, AnOverrideReplacesAClipByName) {
  using namespace AnimatorControllerExtensions;
  const auto animator = SpawnAnimator();
  const auto overrides = GetOverrideController(animator->Controller());
  // Clip 1 belongs to Shown. The state keeps the name Idle but plays that clip, so x becomes 2
  // instead of 1.
  ReplaceAnimationBy(overrides, "Idle", animator->Controller()->Clips()[1]);
  animator->SetController(overrides);
  Wait(0.5);
  EXPECT_EQ(animator->CurrentState().name, "Idle");
  EXPECT_EQ(animator->GetTransform().LocalPosition().x, 2);
}

TEST_F(ExtensionsTest, TheRegisteredWarningShowsAndClosesAfterASecond) {
  const auto animator = SpawnAnimator();
  const auto overlay = animator->Owner().AddComponent<EnvironmentCheckerBehaviour>();
  overlay->animator = animator;
  // The overlay has its animator already, but is not registered yet, and closing it is expected to
  // throw.
  EXPECT_THROW(overlay->OnClose(), engine::NullReferenceError);
  // DisplayWarning takes no argument, so the overlay has to be registered before the routine
  // starts.
  EnvironmentChecker::environmentCheckerBehaviour() = overlay;
  overlay->StartRoutine(EnvironmentChecker::DisplayWarning());
  Wait(1.1);
  EXPECT_EQ(animator->CurrentState().name, "Shown");
  overlay->OnClose();
  Wait(1.1);
  // The reference turns false once the closed overlay has been destroyed.
  EXPECT_FALSE(overlay);
}

TEST_F(ExtensionsTest, ABundleAnswersForItsNamesWhateverTheirType) {
  const auto bundle = engine::AssetBundle::FromText("entries: {note: {type: TextAsset, text: hi}}", "notes");
  engine::Ref<engine::TextAsset> text;
  engine::Ref<engine::AnimationClip> clip;
  EXPECT_TRUE(AssetBundleExtensions::TryGetObject(bundle, "note", text) && text);
  // A name that exists with another type still answers true, but leaves the reference null.
  // Callers have to check both.
  EXPECT_TRUE(AssetBundleExtensions::TryGetObject(bundle, "note", clip) && !clip);
  // `text` still holds the note from above, so this also shows that a missing name clears the
  // result.
  EXPECT_FALSE(AssetBundleExtensions::TryGetObject(bundle, "other", text) || text);

  std::optional<engine::Promise<engine::Ref<engine::Asset>>> request;
  ASSERT_TRUE(AssetBundleExtensions::TryGetObjectAsync(bundle, "note", request));
  // The request is not read at once: it gets two frames to complete.
  RunFrames(2);
  EXPECT_EQ(request->GetValue().As<engine::TextAsset>()->text, "hi");
  EXPECT_FALSE(AssetBundleExtensions::TryGetObjectAsync(bundle, "other", request) || request);
}

TEST_F(ExtensionsTest, ThePointerIsOverAButtonOnlyWhileThatIsActive) {
  const auto screen = Spawn("{base: ui/kit/screen, children: {Go: {base: ui/kit/button}}}");
  // The pointer stays at the screen's centre for the whole test, so the later change of answer
  // comes from the button alone.
  engine::Input::PointerMove(0, engine::Screen::Size() / 2.0f);
  Wait(1);
  EXPECT_TRUE(EventSystemExtensions::IsTouchOverUIObject());
  screen->GetTransform().Find("Go")->Owner().SetActive(false);
  // The answer is read after a frame has passed with the button hidden.
  RunFrames();
  EXPECT_FALSE(EventSystemExtensions::IsTouchOverUIObject());
}

TEST_F(ExtensionsTest, DeviceToolsFollowTheScreensDensity) {
  engine::Screen::SetSize(1080, 1920);
  engine::Screen::SetDpi(420);
  // The diagonal is about 2203 pixels, which makes 5.2 inches at 420 dots per inch.
  EXPECT_EQ(DeviceDetector::GetDeviceType(), DeviceDetector::DEVICE_TYPE::PHONE);
  EXPECT_EQ(Spawn("{EventSystem: {}, AdaptDpiDragThreshold: {}}")->GetComponent<engine::EventSystem>()->DragThreshold(),
            34);
  engine::Screen::SetDpi(264);
  // At 264 dots per inch the same pixels would make 8.3 inches, yet the type is expected to stay
  // PHONE within this run. The next answer is asked for after a restart.
  EXPECT_EQ(DeviceDetector::GetDeviceType(), DeviceDetector::DEVICE_TYPE::PHONE);
  Restart();
  // A density of zero gives no size in inches, and still has to yield a type.
  engine::Screen::SetDpi(0);
  EXPECT_EQ(DeviceDetector::GetDeviceType(), DeviceDetector::DEVICE_TYPE::TABLET);
}

TEST_F(ExtensionsTest, GridCellsFillTheirRectangle) {
  const auto cellSize = [&](std::string bothAxes) {
    return Spawn(R"(
rect: {size: [620, 170]}
children: {Cell$i: {repeat: 7}}
GridLayout: {columns: 3, spacing: 10, cellSize: [100, 50]}
AdjustGridLayoutCellSize:
  adjustBothAxis: )" +
                 bothAxes)
        ->GetComponent<engine::GridLayout>()
        ->CellSize();
  };
  // Two gaps of 10 leave 600 for three columns, so cells are 200 wide, and the height follows the
  // 2:1 shape of the original cell to 100.
  EXPECT_THAT(cellSize("false"), IsNear(Vec2(200, 100)));
  // Seven cells in three columns make three rows, which leave (170 - 20) / 3 = 50 for each. Height
  // is now the tighter limit, and the 2:1 shape gives a width of 100.
  EXPECT_THAT(cellSize("true"), IsNear(Vec2(100, 50)));
}

TEST_F(ExtensionsTest, RandomPicksReachEveryElementAndOnlySomeUseTheSharedGenerator) {
  const std::vector<Side> sides = EnumUtils::GetEnumValues(Side::Left);
  // The flag tells whether a pick draws from the shared generator. Moving a helper from one
  // generator to the other changes the random sequence that the shared generator's other users
  // see.
  const std::tuple<const char*, bool, std::function<Side()>> picks[] = {
      {"array", true, [&] { return ArrayExtension::Random(sides); }},
      {"sequence", true, [&] { return IEnumerableExtensions::GetRandomElement(sides); }},
      {"enumeration", true, EnumUtils::RandomElement<Side>},
      {"list", false, [&] { return ListExtension::RandomElement(sides); }},
      {"shuffle", false, [&] { return ArrayExtension::First(ListExtension::Shuffled(sides)); }},
  };
  for (const auto& [name, usesShared, pick] : picks) {
    engine::Random before = engine::Random::Shared();
    std::set<Side> seen;
    // Sixty even picks among three values miss one of them less than once in ten billion runs.
    for (int i = 0; i < 60; ++i) seen.insert(pick());
    EXPECT_EQ(seen.size(), 3u) << name;
    EXPECT_EQ(engine::Random::Shared().NextBits() != before.NextBits(), usesShared) << name;
  }

  const std::vector<int> none;
  // These two return a default value for an empty list, where RandomElement throws.
  EXPECT_EQ(ArrayExtension::Random(none) + IEnumerableExtensions::GetRandomElement(none), 0);
  EXPECT_THROW(ListExtension::RandomElement(none), std::out_of_range);
}

TEST_F(ExtensionsTest, CollectionsAreSearchedJoinedAndPrinted) {
  std::array<std::string, 2> array = {"a", "b"};
  EXPECT_EQ(ArrayExtension::IndexOf(array, "b"), 1);
  EXPECT_EQ(ArrayExtension::IndexOf(array, "c"), -1);
  const std::vector<std::string> list = IEnumerableExtensions::Add(array, "c");
  EXPECT_TRUE(ListExtension::IsInRange(list, 2) && !ListExtension::IsInRange(list, 3));
  EXPECT_THAT(ListExtension::GetFirstXItem(list, 2), ElementsAre("a", "b"));
  // The 5 is a position, not the value of Side::Right: among three values it wraps to 2, the last
  // one.
  EXPECT_EQ(EnumUtils::LoopElement<Side>(5), EnumUtils::GetValuesAsList<Side>().back());

  ArrayExtension::Print(array, true);
  ListExtension::Print(std::vector<std::optional<int>>{1, {}});
  // The empty optional prints as nothing after its tab, but still counts in the "[2]".
  EXPECT_TRUE(Logged("[2]: a, b") && Logged("[2]:\n\t1,\n\t"));
  ArrayExtension::Shuffle(array);
  EXPECT_THAT(array, testing::UnorderedElementsAre("a", "b"));

  std::map<int, std::vector<int>> lists = {{1, {1}}, {2, {2}}};
  // With `replace`, key 2 takes the new list {5} in place of {2}; key 3 is simply added.
  DictionnaryExtensions::Add(lists, {{2, {5}}, {3, {6}}}, /*replace=*/true);
  EXPECT_THAT(lists[2], ElementsAre(5));
  // Only the inner lists are emptied: all three keys remain.
  DictionnaryExtensions::DeepClear(lists);
  EXPECT_THAT(lists, testing::AllOf(testing::SizeIs(3), testing::Each(testing::Pair(testing::_, testing::IsEmpty()))));
}

TEST(Collections, EveryKindOfValueParsesOrIsRefused) {
  // The second argument supplies the type to read, and its value is overwritten by a successful
  // read.
  const auto read = []<class T>(const char* text, T result) {
    return StringExtensions::TryParse(text, result) ? TextOf(result) : "refused";
  };
  EXPECT_EQ(read(" True", false), "true");
  EXPECT_EQ(read("yes", false), "refused");
  // Numbers out of range end at the nearest limit, even for unsigned types: -1 reads as 0 and 300
  // as 255.
  EXPECT_EQ(read("-1", 7u), "0");
  EXPECT_EQ(read("300", std::uint8_t()), "255");
  EXPECT_EQ(read("-1e99", 0.0f), TextOf(std::numeric_limits<float>::lowest()));
  EXPECT_EQ(read("2.5", 0.0), "2.5");
  // An enum is read by number as well as by name, and 5 is the value of Right.
  EXPECT_EQ(read("5", Side()), "Right");
  EXPECT_EQ(read("Up", Side()), "refused");
  EXPECT_EQ(read(" a ", std::string()), " a ");
  EXPECT_EQ(read("1", Vec2()), "refused");
  // Parse does not throw for this type: it returns a zero vector for the text that TryParse
  // refuses.
  EXPECT_EQ(StringExtensions::Parse<Vec2>("1"), Vec2(0));
}

TEST_F(ExtensionsTest, ResettingAndCopyingWorkInTheWorldButScaleLocally) {
  using namespace TransformUtils;
  const auto parent = Spawn("{position: [1, 2, 3], rotation: [0, 90, 0], scale: 2, children: {C: {scale: 3}}}");
  const auto child = parent->GetTransform().Find("C");
  // A local height of 1 under a parent at height 2 with scale 2 is a world height of 4. The next
  // call replaces only the world x, so the child ends at (5, 4, 3).
  SetLocalPosition(child, kKeep, 1);
  SetPosition(child, 5);
  SetRotation(child, 10);
  const engine::Ref<engine::Transform> other = Spawn("{}")->GetTransform();
  ApplyFrom(other, child);
  EXPECT_THAT(other->Position(), IsNear(Vec3(5, 4, 3)));
  EXPECT_THAT(ToVector(other->Rotation()), IsNear(Vec3(10, 90, 0)));
  // The local scale of 3 is copied, not the 6 that the child has in the world.
  EXPECT_THAT(other->LocalScale(), IsNear(Vec3(3)));

  Reset(child);
  EXPECT_THAT(child->Position(), IsNear(Vec3(0)));
  // The child now has no rotation in the world, so under a parent turned by 90 degrees its local
  // angle is -90, read back as 270.
  EXPECT_THAT(child->LocalEulerAngles(), IsNear(Vec3(0, 270, 0)));
  EXPECT_THAT(child->LocalScale(), IsNear(Vec3(1)));
}

TEST_F(ExtensionsTest, ObjectsTellWhatTheyCarryAndWhetherTheyBelongToTheScene) {
  const auto ledger = Make<Ledger>();
  const engine::Ref<engine::SceneObject> object = ledger->Owner();
  EXPECT_TRUE(SceneObjectUtils::HasComponent<Ledger>(object) && SceneObjectUtils::HasComponent<Ledger>(ledger));
  EXPECT_FALSE(SceneObjectUtils::HasComponent<engine::Animator>(ledger));
  // The flags are not judged by the bit 8 alone: 9 contains it and still belongs to the scene,
  // while 8 itself does not.
  for (const auto& [flags, belongs] : {std::pair{0, true}, {8, false}, {9, true}, {61, false}}) {
    object->SetHideFlags(flags);
    EXPECT_EQ(SceneObjectExtensions::IsSceneObject(object), belongs) << flags;
  }
  engine::DestroyImmediate(object);
  // The object is already destroyed, and the call must pass over it without throwing.
  SceneObjectExtensions::SetActiveIfNeeded(object, false);
  EXPECT_TRUE(BehaviourExtensions::IsDestroyed(ledger));
}

TEST_F(ExtensionsTest, EdgesAreMeasuredInward) {
  using namespace HarbekRectTrasformExtensions;
  const auto rect = Spawn("{rect: {size: [100, 100]}, children: {Inner: {}}}")->GetTransform().Find("Inner")->AsRect();
  SetLeft(rect, 1);
  SetRight(rect, 10);
  SetTop(rect, 20);
  SetBottom(rect, 2);
  EXPECT_THAT(rect->OffsetMin(), IsNear(Vec2(1, 2)));
  // Positive distances shrink the rectangle from all four sides: 100 - 1 - 10 = 89 and 100 - 20 -
  // 2 = 78.
  EXPECT_THAT(rect->Size(), IsNear(Vec2(89, 78)));
}

}  // namespace

}  // namespace Corvana::Tools::Extensions
