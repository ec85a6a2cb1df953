#pragma once

#include <fmt/format.h>

#include "engine/assets/resources.h"
#include "engine/assets/template.h"
#include "engine/scene/scene_object.h"
#include "game/level/agent/player_path_follower.h"
#include "game/level/agent/player_skinner.h"
#include "game/level/flow/game_flow.h"
#include "game/level/flow/my_game_controller.h"
#include "game/level/paths/simple_path.h"
#include "game/progression/tutorial/guide_state.h"
#include "support/game_test.h"

/// The whole game, past its tutorial, with the agent put on an empty stretch of floor beside the real one.
class ArenaTest : public GameTest {
 protected:
  /// The arena's start; the agent walks along +Z from here.
  static constexpr engine::Vec3 kOrigin{40, 0, 0};

  ArenaTest() { options.scene = "game"; }

  void SetUp() override;
  /// Starts a run from the home page.
  void EnterArena();
  /// Builds the YAML of a template, placed relative to the arena's start.
  engine::Ref<engine::SceneObject> Add(std::string_view yaml);

  void Hold() { Do("down 270 700"); }
  void Lift() { Do("up"); }

  template <class T>
  static engine::Ref<T> Agent() {
    return Ostrel::PlayerSkinner::Instance()->CurrentPlayer()->GetComponentInChildren<T>(engine::Inactive::Include);
  }
  static float Walked() { return Agent<engine::Transform>()->Position().z; }
  static bool IsLost() { return Ostrel::GameFlow::Status() == GameFlowStatus::Loose; }

 private:
  engine::Ref<engine::SceneObject> _arena;
};
