/*
 * Plays boss fights and measures on the screen where the boss's life bar is drawn. The
 * parameterised test steps a bot through a fight and compares the bar with the key counter after
 * each step; the other loses, retries and wins while holding on to one bar. Both have to start the
 * run, reach the walk lock and answer the prompt before the fight goes on.
 */
#include "drive/bot/play.h"
#include "drive/bot/run_bot.h"
#include "engine/animation/animator.h"
#include "engine/reflect/type_registry.h"
#include "engine/render/camera.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/widget.h"
#include "game/level/characters/hp_bar.h"
#include "game/level/flow/game_flow.h"
#include "game/level/guards/boss.h"
#include "run_test.h"

namespace {

using engine::Rect;
using engine::Vec2;

/// Where a widget and all that it holds are drawn, in screen pixels from the bottom left; empty while it is not shown.
Rect DrawnBounds(const engine::Transform& widget) {
  // Starts inside out, so the first corner sets both ends. If no active rect is found, min.x stays
  // infinite and above max.x, and the result is an empty rectangle.
  Vec2 min(engine::kInfinity), max(-engine::kInfinity);
  for (const auto& rect : widget.GetComponentsInChildren<engine::RectTransform>()) {
    if (!rect->Owner().ActiveInHierarchy()) continue;
    const auto canvas = rect->GetComponentInParent<engine::Canvas>();
    const bool isInWorld = canvas && canvas->GetMode() == engine::Canvas::Mode::World;
    // A world canvas may be drawn turned to the camera.
    engine::Appearance appearance;
    if (isInWorld) canvas->Affect(appearance);
    const engine::Mat4 turn = appearance.displacement.value_or(engine::Mat4(1));
    for (const engine::Vec3 corner : rect->WorldCorners()) {
      const engine::Vec3 shown(turn * glm::vec4(corner, 1));
      // Corners on a world canvas are scene positions and must go through the camera; those of
      // other canvases are taken as pixels already.
      const Vec2 drawn = isInWorld ? Vec2(engine::Camera::Main()->WorldToScreen(shown)) : Vec2(corner);
      min = glm::min(min, drawn);
      max = glm::max(max, drawn);
    }
  }
  return min.x <= max.x ? Rect::FromCorners(min, max) : Rect{};
}

// Reads the boss's `_hpBar` field by name through reflection. The cast is right only while that
// field is a `Ref<HpBar>`. The reference is returned by value, so a caller can keep it after the
// boss has gone.
engine::Ref<Ostrel::HpBar> BarOf(Ostrel::Boss& boss) {
  const engine::Field* bar = engine::TypeOf<Ostrel::Boss>().FindField("_hpBar");
  return *static_cast<engine::Ref<Ostrel::HpBar>*>(bar->AddressIn(&boss));
}

/// A building and a boss room; without one, the building's own.
struct Fight {
  int building;
  const char* room;
};

class BossBarTest : public RunTest, public testing::WithParamInterface<Fight> {};

TEST_P(BossBarTest, TheBossLifeBarNeverMeetsTheKeyCounterWhileHeIsFought) {
  const Fight fight = GetParam();
  // A null room becomes an empty list, which leaves the building its own boss room.
  BeginAt(fight.building, 10, fight.room ? std::vector<std::string>{fight.room} : std::vector<std::string>{});
  StartRun();
  WalkUntil(IsWalkLocked);
  drive::AnswerPrompt(*driver, 0);

  const auto keys = engine::SceneObject::Find("Meta/Counters/Keys");
  ASSERT_TRUE(keys);
  // Measured once before the fight, so the comparison counts on the counter staying where it is.
  const Rect counter = engine::ScreenBounds(*keys->GetTransform().AsRect());
  drive::RunBot bot(*driver, false, 0);
  int looks = 0;
  while (Ostrel::GameFlow::Status() == GameFlowStatus::Game && Page() == HUD_STATUS::GAME) {
    bot.Step();
    const auto boss = engine::FindObjectOfType<Ostrel::Boss>();
    if (!boss) break;
    const Rect bar = DrawnBounds(BarOf(*boss)->GetTransform());
    // A step in which the bar is not shown proves nothing, so it is not counted as a look.
    if (bar.IsEmpty()) continue;
    ++looks;
    ASSERT_TRUE(bar.Intersection(counter).IsEmpty())
        << "the bar at " << bar.x << ", " << bar.y << " (" << bar.width << " × " << bar.height << ") after " << looks
        << " looks, " << State("floor");
  }
  bot.Stop();
  // Keeps the test from passing on nothing: a bar that was never drawn would never meet the
  // counter either.
  EXPECT_GT(looks, 10);
  // Without a fall, the row was never full: he must have had the lives that his weapon gives.
  EXPECT_EQ(Ostrel::GameFlow::Status(), GameFlowStatus::Win);
}

TEST_F(RunTest, TheBossLifeBarIsFullAgainForTheNextTryAndGoneWithHisFloor) {
  BeginAt(1, 10);
  StartRun();
  WalkUntil(IsWalkLocked);
  drive::AnswerPrompt(*driver, 0);
  const auto bar = BarOf(*engine::FindObjectOfType<Ostrel::Boss>());
  // Taken before the loss. The same number on the next try shows that the pips were neither lost
  // nor added a second time.
  const int pips = bar->GetComponentsInChildren<engine::Animator>().size();
  Controller()->LooseGame();
  WaitFor(HUD_STATUS::LOOSE);
  Tap("Lose/Retry");
  WaitFor(HUD_STATUS::HOME);

  StartRun();
  WalkUntil(IsWalkLocked);
  drive::AnswerPrompt(*driver, 0);
  Wait(0.5);
  // This is the reference taken on the first try, so the bar itself has to outlast the loss and
  // the retry.
  ASSERT_TRUE(bar->Owner().ActiveInHierarchy());
  EXPECT_FALSE(DrawnBounds(bar->GetTransform()).IsEmpty());
  EXPECT_EQ(bar->GetComponentsInChildren<engine::Animator>().size(), pips) << "the bar and a row of pips";

  ASSERT_TRUE(drive::PlayRun(*driver));
  WaitFor(HUD_STATUS::WIN);
  EXPECT_FALSE(bar->Owner().ActiveInHierarchy());
}

// Each boss room, and a later building's boss.
INSTANTIATE_TEST_SUITE_P(, BossBarTest,
                         testing::Values(Fight{1, "rooms/boss/corner_office"}, Fight{1, "rooms/boss/rotunda"},
                                         Fight{1, "rooms/boss/war_room"}, Fight{2, nullptr}));

}  // namespace
