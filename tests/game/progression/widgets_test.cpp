/*
 * Exercises progression widgets inside a running engine. Each test builds a small scene, acts on a
 * component through its handlers, clicks or routines, lets frames or seconds pass, and reads the
 * outcome from transforms, labels or the log. The waits are part of the checks: they are set
 * against the lengths of the animations, so a change to one calls for a change to the other.
 */
#include "demos/progression/sequence_test.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "game/progression/lists/c_drag_on_card.h"
#include "game/progression/lists/c_fix_grid_rect.h"
#include "game/progression/lists/c_fix_grid_rect_base.h"
#include "game/progression/lists/enhance_item.h"
#include "game/progression/lists/enhance_show.h"
#include "game/progression/lists/enhancel_scroll_view.h"
#include "game/progression/progression_types.h"
#include "game/progression/tutorial/guide_manager.h"
#include "game/progression/wallet/money_particles.h"
#include "game/progression/widgets/typewriter_effect.h"
#include "support/engine_test.h"

namespace {

using engine::PointerEvent;

class WidgetsTest : public EngineTest {
 protected:
  void Configure(engine::EngineSetup& setup) override { game::AddProgressionTypes(setup.types); }

  /// A horizontal list with both kinds of snapping, and one item.
  engine::Ref<engine::SceneObject> SpawnList() {
    const auto list = Spawn(R"(
rect: {size: [400, 200], pivot: [0, 0.5]}
ScrollView: {content: Content, horizontal: true, vertical: false}
CFixGridRect: {content: Content, scorllRect: ., itemWidth: 200}
CFixGridRectBase:
children:
  Content:
    rect: {anchor: left, pivot: [0, 0.5], size: [2000, 200]}
    CDragOnCard: {m_ScrollRect: .., m_FixGridRect: ..}
)");
    RunFrames();
    return list;
  }
};

TEST_F(WidgetsTest, TheTypewriterRevealsWholeCharactersAndAcceptsAnEmptyText) {
  // At 60 frames a second, 13 frames are about 0.217 s, just over the 0.2 s that a character
  // takes. The multi-byte characters would come out broken if the text were cut by bytes. An empty
  // text still needs one round before Next appears.
  for (const auto& [text, steps] :
       {std::pair<std::string, std::vector<std::string>>{"a你😀b", {"a", "a你", "a你😀", "a你😀b"}}, {"", {""}}}) {
    const auto writer = Spawn(fmt::format(
        R"({{rect: {{}}, Label: {{text: "{}"}}, TypewriterEffect: {{myText: ., btnNext: Next, charsPerSecond: 0.01}}, children: {{Next: {{active: false}}}}}})",
        text));
    const engine::SceneObject& next = writer->GetTransform().GetChild(0).Owner();
    for (const std::string& shown : steps) {
      EXPECT_FALSE(next.ActiveSelf());
      RunFrames(13);
      EXPECT_EQ(writer->GetComponent<engine::Label>()->Text(), shown);
    }
    EXPECT_TRUE(next.ActiveSelf());
  }
}

TEST_F(WidgetsTest, TheTypewriterKeepsToItsTimeWhateverTheFrameRate) {
  const std::string words =
      "Every tower has ten floors, and a guard on each who must not see you. Walk while you hold "
      "the screen, and stop before a guard turns round.";
  // At 60 frames a second and at 10, the slowest that the engine takes for real time.
  for (const double frame : {kFrame, 0.1}) {
    SCOPED_TRACE(frame);
    const auto writer = Spawn(fmt::format(
        R"({{rect: {{}}, Label: {{text: "{}"}}, TypewriterEffect: {{myText: ., btnNext: Next}}, children: {{Next: {{active: false}}}}}})",
        words));
    const auto label = writer->GetComponent<engine::Label>();
    const auto runFor = [&](double seconds) { RunFrames(static_cast<int>(std::lround(seconds / frame)), frame); };
    runFor(1);
    EXPECT_EQ(label->Text(), words.substr(0, 5)) << "a character every 0.2 s";
    runFor(0.1);
    // The 0.1 s before this call is worth half a character. The next second adds 60, so 5 + 0.5 +
    // 60 = 65.5 shows 65. Carried over as time instead, 0.1 s would be worth 6 characters at the
    // new rate, and 71 would show. The final 2 s are worth 120, more than the rest of the 138
    // characters.
    writer->GetComponent<TypewriterEffect>()->Quick();
    runFor(1);
    EXPECT_EQ(label->Text(), words.substr(0, 65)) << "then 60 a second, and half a character carried over";
    runFor(2);
    EXPECT_EQ(label->Text(), words);
    EXPECT_TRUE(writer->GetTransform().GetChild(0).Owner().ActiveSelf());
  }
}

TEST_F(WidgetsTest, AListSnapsToTheNearerCell) {
  const auto list = SpawnList();
  const auto view = list->GetComponent<engine::ScrollView>();
  const auto restAfter = [&](engine::DragHandler& snapper, float x) {
    view->Content()->SetLocalPosition({x, 0, 0});
    snapper.OnEndDrag({});
    Wait(0.3);
    return view->Content()->LocalPosition().x;
  };
  // Cells are 200 wide: -330 is 1.65 cells along and goes on to -400, while -300, exactly halfway,
  // goes back to -200.
  EXPECT_FLOAT_EQ(restAfter(*list->GetComponent<CFixGridRect>(), -330), -400);
  EXPECT_FLOAT_EQ(restAfter(*list->GetComponent<CFixGridRect>(), -300), -200);

  CFixGridRectBase& spaced = *list->GetComponent<CFixGridRectBase>();
  // A spacing of 20 makes the cells repeat every 220 and puts halfway at -330, so -340 goes to
  // -440 and -320 to -220.
  spaced.InitContent({view->Content()->Owner(), view, 200, 20, 0, CFixGridRectBase::DragDirection::Horizontal});
  EXPECT_FLOAT_EQ(restAfter(spaced, -340), -440);
  EXPECT_FLOAT_EQ(restAfter(spaced, -320), -220);
}

TEST_F(WidgetsTest, ADragAcrossAListIsTheItemsOwnAndOneAlongItMovesTheList) {
  const auto item = SpawnList()->GetComponentInChildren<CDragOnCard>();
  std::vector<DragPosition> ends;
  item->EndDragCallBack = [&](DragPosition way) { ends.push_back(way); };
  const auto restAfter = [&](engine::Vec2 delta) {
    item->OnBeginDrag({.delta = delta});
    item->OnDrag({.position = {-330, 0}});
    item->OnEndDrag({});
    Wait(0.3);
    return item->GetTransform().LocalPosition().x;
  };
  // The two drags differ in their first delta alone. {1, 5} is mostly vertical, so the list stays
  // at 0; {-5, 5} is a tie and counts as along the list, which snaps from -330 to -400. The
  // callback reports the sideways direction in both cases.
  EXPECT_FLOAT_EQ(restAfter({1, 5}), 0);
  EXPECT_FLOAT_EQ(restAfter({-5, 5}), -400);
  EXPECT_THAT(ends, testing::ElementsAre(DragPosition::Right, DragPosition::Left));
}

TEST_F(WidgetsTest, TheEnhanceCarouselCentresItsCardsOneMoveAtATime) {
  const auto root = Spawn(R"(
rect: {}
EnhanceShow: {m_enhanceScrollView: Row, item: Card}
children:
  Row: {EnhancelScrollView: {isWeapon: true}}
  Card: {Image: {}, Button: {}, EnhanceItem: {}}
)");
  root->GetComponent<EnhanceShow>()->Init();
  EnhancelScrollView& row = *EnhancelScrollView::GetInstance();
  const auto centred = [&] {
    Wait(0.3);
    EXPECT_NEAR(row.centerItem->GetTransform().LocalScale().x, 1, 1e-3);
    EXPECT_EQ(row.centerItem->GetTransform().SiblingIndex(), 4);
    return row.centerItem->scrollViewItemIndex;
  };
  EXPECT_EQ(centred(), 0);
  row.OnBtnLeftClick();
  // This click arrives while the first move is still running and is dropped: the row goes from 0
  // round to 4, not on to 3.
  row.OnBtnLeftClick();
  EXPECT_EQ(centred(), 4);
  row.OnBtnRightClick();
  EXPECT_EQ(centred(), 0);
  row.scrollViewItems[2]->GetComponent<engine::Button>()->Click();
  EXPECT_EQ(centred(), 2);
  EXPECT_TRUE(row.scrollViewItems[0]->isUnlock);
  EXPECT_FALSE(row.scrollViewItems[1]->isUnlock);
}

TEST_F(WidgetsTest, ABurstOfCoinsReachesTheCounterAndIsCleanedUp) {
  const auto burst = Spawn(R"(
rect: {size: 10}
MoneyParticles: {particleTemplate: ui/home/pieces/coin, particleCount: 3, from: ., to: Counter, maxAmplitude: 50, explodeDuration: 0.2, travelDuration: 0.2}
children: {Counter: {rect: {position: [300, 400], size: 10}}}
)")
                         ->GetComponent<MoneyParticles>();
  burst->StartRoutine(burst->MoneyParticlesRoutine());
  const engine::Transform& parent = burst->GetTransform();
  // The three coins exist as soon as the routine starts, beside the Counter at index 0. This has
  // to be an ASSERT because the lines below reach for child 1.
  ASSERT_EQ(parent.ChildCount(), 4);
  // Bursting and travelling take 0.2 s each, so at 0.45 s the first coin has arrived.
  Wait(0.45);
  EXPECT_THAT(parent.GetChild(1).Position(), IsNear(parent.GetChild(0).Position()));
  Wait(0.5);
  EXPECT_EQ(parent.ChildCount(), 1);
}

TEST_F(WidgetsTest, OnlyTheMasksTargetsLetTouchesThroughAndItsContentGoesBack) {
  const auto screen = Spawn(R"(
base: ui/kit/screen
children:
  Open: {base: ui/kit/button, rect: {position: [0, 300]}}
  Lit: {base: ui/kit/button}
  Lifted: {rect: {size: 10}}
  Last:
)");
  RunFrames();
  // Searches afresh on each call, so a child that was moved out of the screen comes back as an
  // empty reference.
  const auto child = [&](const char* name) { return screen->GetTransform().Find(name).As<engine::RectTransform>(); };
  const auto hit = [&](const char* name) { return engine::EventSystem::Hit(child(name)->Position())->Name(); };
  GuideManager::inst()
      ->SetGuide({child("Open")})
      .AppendGuide({child("Lit")})
      .SetGuideContent({child("Lifted")})
      .ShowGuide(true);
  RunFrames();
  EXPECT_EQ(hit("Open"), "Open");
  // Lit was appended as a further guide, yet the mask still takes its touches.
  EXPECT_EQ(hit("Lit"), "GuideManager");
  EXPECT_FALSE(child("Lifted"));

  GuideManager::inst()->HideGuide();
  EXPECT_EQ(hit("Lit"), "Lit");
  // Last follows Lifted in the scene so that a return to index 2 can be told from being added at
  // the end.
  EXPECT_EQ(child("Lifted")->SiblingIndex(), 2);
}

TEST_F(WidgetsTest, TheSequenceDemonstrationFadesItsPictureAndStops) {
  const auto picture = Make<engine::SpriteRenderer>();
  picture->Owner().AddComponent<SequenceTest>();
  // 4.8 s and 5.2 s bracket the second action. The tolerance below accepts a picture that is still
  // a tenth short of fully clear.
  Wait(4.8);
  EXPECT_TRUE(Logged("first action True") && Logged("i →9"));
  EXPECT_FALSE(Logged("second action"));
  EXPECT_NEAR(picture->GetColor().a, 0, 0.101);
  Wait(0.4);
  EXPECT_TRUE(Logged("second action"));
}

}  // namespace
