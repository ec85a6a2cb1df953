/*
 * Brings the game to a started run on a bare strip of floor, where tests hang their own objects.
 * `SetUp` stores the tutorial as ended before it restarts the game, then enters the arena.
 */
#include "arena_test.h"

#include "framework/data/store/data_save.h"
#include "game/level/camera/camera_settings.h"

using engine::Ref;

void ArenaTest::SetUp() {
  GameTest::SetUp();
  Corvana::Services::CustomUserData::DataSave::Set("Guide", static_cast<int>(GUIDE_STATE::END));
  Restart();
  Wait(0.5);
  EnterArena();
}

void ArenaTest::EnterArena() {
  engine::Resources::Load<Ostrel::CameraSettings>("camera/settings/play")->sidewaysFollow = 1;
  // Whatever `Add` placed hangs from the old arena and goes with it, so entering again begins with
  // bare floor.
  engine::DestroyImmediate(_arena);
  _arena = engine::SceneObject::Create("Arena");
  _arena->GetTransform().SetPosition(kOrigin);
  Add("{layer: Floor, position: [0, -0.5, 15], BoxCollider: {size: [20, 1, 50]}, Shape: {size: [20, 1, 50], color: "
      "mist}}");
  const auto path = Add("{base: paths/walk, with: {points: [[0, 0, 0], [0, 0, 30]]}}");
  // The path is swapped before the run starts, so the agent sets off along the arena's straight 30
  // units.
  Agent<Ostrel::PlayerPathFollower>()->SetCurrentPath(path->GetComponent<Ostrel::SimplePath>());
  Ostrel::MyGameController::Instance()->StartGame();
  Wait(1);
}

Ref<engine::SceneObject> ArenaTest::Add(std::string_view yaml) {
  engine::Asset& made =
      engine::Resources::CreateFrom(engine::ParseYaml(yaml, "arena"), engine::TypeOf<engine::Template>());
  return engine::Instantiate(Ref<engine::Asset>(made).As<engine::Template>(), _arena->GetTransform());
}
