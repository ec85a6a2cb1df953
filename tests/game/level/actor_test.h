#pragma once

#include "engine/scene/scene_object.h"
#include "framework/types.h"
#include "game/types.h"
#include "support/engine_test.h"

/// An empty scene in which the level's components can be tried without the rest of the game.
class ActorTest : public EngineTest {
 protected:
  void Configure(engine::EngineSetup& setup) override {
    framework::Register(setup);
    game::Register(setup);
  }

  template <class T>
  engine::Ref<T> SpawnA(std::string_view yaml) {
    return Spawn(yaml)->GetComponentInChildren<T>();
  }
};
