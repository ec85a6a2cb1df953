#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/scene/behaviour.h"

class IntVariable;

namespace engine {
class Sprite;
}

namespace Ostrel {

class Wallet;

/// What the agent is sent into a building for.
class MissionOrderData final : public engine::Asset {
 public:
  static void Describe(engine::TypeBuilder<MissionOrderData>& type);

  std::string order = "Get the money back";
  engine::Ref<engine::Sprite> image;
  int gold = 40;
};

/// Draws the building's mission, which is the same at every run of that building.
class MissionController final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<MissionController>& type);

  void InitCurrentMission();

  /// Re-seeds the shared generator.
  void SetMissionData(int seed);
  void OnStartGame();
  void BeforeGoHome();

  engine::Ref<MissionOrderData> CurrentMission;
  engine::Event<engine::Ref<MissionOrderData>> OnMissionDataSet;

 private:
  void OnWake() override;
  void OnStart() override;
  void OnDestroy() override { engine::Destroy(CurrentMission); }

  engine::Ref<IntVariable> _currentBuildingId;
  std::vector<engine::Ref<MissionOrderData>> _missionOrders;
  engine::Ref<Wallet> _wallet;
};

}  // namespace Ostrel
