/*
 * Loses one floor in several ways within a single game, retries after each loss, and checks that
 * the guards of the new try can still see, shoot and be hit. A table pairs a room with the action
 * that should kill the agent, and the loop writes that room into the floor's plan, starts a run,
 * performs the action and taps Retry. The rows share one session, so whatever a death leaves
 * behind can show up in the next try. Guards are looked up anew on each call, because a retry
 * replaces the floor's objects.
 */
#include <fmt/format.h>

#include "drive/interface_report.h"
#include "drive/touch.h"
#include "engine/animation/animator.h"
#include "engine/assets/resources.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "game/level/agent/player_death.h"
#include "game/level/characters/guy.h"
#include "game/level/combat/guy_shooter.h"
#include "game/level/hacking/hackable_thing.h"
#include "game/level/hacking/hacking_trigger.h"
#include "game/level/hazards/cam_detection_zone.h"
#include "game/level/hazards/explosive_barrel.h"
#include "game/level/hazards/laser.h"
#include "game/level/paths/patrol.h"
#include "game/progression/screens/ui_manager.h"
#include "run_test.h"

namespace {

using engine::Ref;
using namespace Ostrel;

/// A floor lost after each kind of death, and tried again.
class RetryTest : public RunTest {
 protected:
  static std::vector<Ref<Guy>> Guards() {
    std::vector<Ref<Guy>> guards;
    for (const auto& room : Stage()->GetCurrentFloor().rooms) {
      for (const auto& guy : room->GetComponentsInChildren<Guy>()) {
        // Barrels carry a Guy component of their own and the agent is a Guy too, so both are left
        // out; otherwise a burst barrel would count as a dead guard.
        if (!guy->GetComponent<ExplosiveBarrel>() && guy != Agent().GetComponent<Guy>()) guards.push_back(guy);
      }
    }
    return guards;
  }

  static bool AnyGuardDead() {
    return std::ranges::any_of(Guards(), [](const Ref<Guy>& guard) { return guard->IsDead(); });
  }

  /// Stops the first hazard of that type on the floor and puts it where the agent stands, turned by `yaw`.
  template <class Hazard>
  static void BringOnto(engine::Vec3 offset, float yaw) {
    const auto hazard = engine::FindObjectOfType<Hazard>();
    ASSERT_TRUE(hazard);
    // The patrol has to stop before the hazard is placed, or it could carry the hazard off again.
    if (const auto patrol = hazard->template GetComponentInParent<Patrol>()) patrol->Stop();
    // The offset is in world axes and is not turned by `yaw`: the laser's {0, 0.9, -1.5} puts it
    // 0.9 up and 1.5 back along z from the agent.
    hazard->GetTransform().SetPosition(Agent().GetTransform().Position() + offset);
    hazard->GetTransform().SetRotation(engine::Euler(0, yaw, 0));
  }

  /// Taps "Retry" as a player whose frames are a thirtieth of a second long, so that the frame in which the floor is
  /// copied afresh has a physics step, with the old floor still standing.
  void Retry() {
    // A failed assertion leaves only this helper, and the test that called it goes on.
    ASSERT_TRUE(driver->WaitUntil([] { return Page() == HUD_STATUS::LOOSE && FindRetry(); }, 5));
    const auto frame = [this] {
      driver->GetClock().Advance(1.0 / 30);
      driver->GetEngine().RunFrame();
    };
    engine::Input::PointerDown(0, drive::FlipY(FindRetry()->rect.Center()));
    frame();
    // Press and release fall in separate frames, so the game meets a finger that is down before it
    // is lifted. The release reuses the pointer's own position, which is already flipped.
    engine::Input::PointerUp(0, engine::Input::PointerPosition());
    for (int i = 0; i < 3; ++i) frame();
  }

  static std::optional<drive::ControlReport> FindRetry() {
    for (drive::ControlReport& control : drive::ListControls()) {
      if (control.reachable && control.path.ends_with("Lose/Retry")) return control;
    }
    return std::nullopt;
  }

  static bool IntoTheRoom() {
    return Agent().GetTransform().Position().z > Stage()->GetPattern(1)->GetTransform().Position().z + 1;
  }

  static bool IsShown(std::string_view part) { return Agent().GetTransform().Find(part)->Owner().ActiveSelf(); }

  /// What stops a guard of a new try from seeing, aiming or being aimed at; empty when nothing does.
  static std::string WhatStops(const Guy& guard) {
    if (guard.IsDead() || guard.IsOmaewa) return "dead or doomed";
    const auto cone = guard.GetTransform().Find("Cone");
    // A cone with fewer than three vertices cannot hold a single triangle, so it counts as missing
    // even if its object is active.
    if (!cone || !cone->Owner().ActiveSelf() ||
        cone->Owner().GetComponent<engine::MeshRenderer>()->OwnMesh()->VertexCount() < 3) {
      return "no cone";
    }
    const auto shooter = guard.GetComponent<GuyShooter>();
    if (!shooter->Weapon || !shooter->IsShooting()) return "unarmed";
    if (!guard.GetComponentInChildren<engine::Animator>()->Enabled()) return "limp";
    std::vector<Ref<engine::Collider>> touched;
    engine::Physics::OverlapSphere(guard.GetTransform().Position() + engine::kUp, 0.3f,
                                   engine::LayerMask::Named({"Enemy"}), touched);
    // The collider must lead back to this very guard, since a neighbour within the sphere would
    // otherwise vouch for him. Touching nothing also gives "out of reach".
    if (std::ranges::none_of(touched, [&](const Ref<engine::Collider>& collider) {
          return collider->GetComponentInParent<Guy>() == &guard;
        })) {
      return "out of reach";
    }
    return {};
  }
};

TEST_F(RetryTest, EveryGuardOfATryAfterALossSeesAimsAndCanBeAimedAt) {
  struct Death {
    const char* kind;
    std::string room;
    std::function<void()> happen;
  };
  // Stops on a loss as well, because a dead agent might never meet the condition and WalkUntil
  // would then time out and fail.
  const auto walk = [this](const std::function<bool()>& until) {
    WalkUntil([&] { return until() || Page() == HUD_STATUS::LOOSE; });
  };
  const std::vector<Death> deaths = {
      {"shot", "relaxed/back_turned", [&] { walk(AnyGuardDead); }},
      {"laser", "tense/checkpoint",
       [&] {
         walk(IntoTheRoom);
         BringOnto<Laser>({0, 0.9f, -1.5f}, 0);
         Wait(0.2);
         EXPECT_TRUE(IsShown("Ashes"));
       }},
      {"camera", "tense/rounds",
       [&] {
         walk(IntoTheRoom);
         BringOnto<CamDetectionZone>({}, 0);
         Wait(0.2);
         EXPECT_TRUE(IsShown("Cage"));
       }},
      {"barrel", "relaxed/store_room",
       [&] {
         // AnyGuardDead ignores barrels, so the barrel's own Guy is checked separately in the next
         // line.
         walk(AnyGuardDead);
         EXPECT_TRUE(engine::FindObjectOfType<ExplosiveBarrel>()->GetComponent<Guy>()->IsDead());
         Wait(2);
       }},
      {"flame", "hacking/flame_trap",
       [&] {
         WalkUntil(IsWalkLocked);
         Wait(0.5);
         UIManager::Instance()->hack->HackableThings.front()->Hack();
         // Inside the lambda a failed assertion ends only this action; the loop still goes on to
         // the hit and the retry.
         ASSERT_TRUE(driver->WaitUntil(AnyGuardDead, 3));
         Wait(1);
       }},
  };
  for (const Death& death : deaths) {
    SCOPED_TRACE(death.kind);
    const std::vector<std::string> rooms = {"rooms/" + death.room, "rooms/end"};
    // Comparing addresses finds the first row only while `death` is a reference into the table; a
    // copy would never match.
    if (&death == &deaths.front()) {
      BeginAt(1, 3, rooms);
    } else {
      // Ends the run that was left open, and the floor comes back with its new rooms.
      Controller()->LooseGame();
      // Index 2 is the floor that BeginAt(1, 3) opened. The plan is changed in the loaded resource
      // and must be ready before Retry is tapped, since that tap builds the floor. As in BeginAt,
      // the first entry stays as the start room.
      auto& plan = engine::Resources::Load<Ostrel::LevelDesign::Building>("buildings/first")->floors.at(2).rooms;
      plan.resize(1);
      for (const std::string& room : rooms)
        plan.push_back(engine::Resources::Load<Ostrel::LevelDesign::RoomPattern>(room));
      Tap("Lose/Retry");
      WaitFor(HUD_STATUS::HOME);
    }
    Wait(1);
    // Makes sure the room under test really came up: "relaxed/back_turned" is cut after its slash,
    // so pattern 1 must be named "p1_back_turned".
    ASSERT_EQ(Stage()->GetPattern(1)->Name(), "p1_" + death.room.substr(death.room.find('/') + 1));
    StartRun();
    death.happen();
    // Some actions may leave the agent alive, such as the walk that ends when a guard dies, so he
    // is then killed by a direct hit and each row still ends in a loss.
    if (Page() != HUD_STATUS::LOOSE) Agent().GetComponent<Guy>()->Hit(1, engine::kForward);
    EXPECT_EQ(Page(), HUD_STATUS::LOOSE);

    Retry();
    WaitFor(HUD_STATUS::HOME);
    Wait(1);
    StartRun();
    Wait(0.1);
    const auto guards = Guards();
    // Without this, a floor that came back with no guards would pass the loop below unchecked.
    EXPECT_FALSE(guards.empty());
    for (const Ref<Guy>& guard : guards) EXPECT_EQ(WhatStops(*guard), "") << guard->Owner().Path();
  }
}

}  // namespace
