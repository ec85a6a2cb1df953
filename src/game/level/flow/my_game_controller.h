#pragma once

#include "engine/scene/behaviour.h"

namespace Ostrel {

class AdvertisingController;
class AnalyticsController;
class FloorTransitionController;
class Wallet;
class WeaponUpgradeController;

namespace LevelDesign {
class StageController;
}
namespace UI {
class PageFlowController;
}

/// The root of the game scene. It wakes first and registers the scene's controllers, initialises them in a fixed order,
/// and is then the only way to start or end a run. A request that does not fit the run's status is dropped,
/// and so is every request during the elevator hand-over: a floor is lost or passed, never both.
class MyGameController final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<MyGameController>& type);
  static engine::Ref<MyGameController> Instance();

  void InstantiateSingleton();
  void Init();

  void GoHome();
  void StartGame();
  void WinGame();

  void LooseGame();
  void ResetGame();

 private:
  void OnWake() override;
  void OnStart() override;
  bool IsHandingOver() const;
  bool IsFloorUndecided() const;

  /// A scene may lack any of them.
  engine::Ref<AdvertisingController> _advertisingController;
  engine::Ref<AnalyticsController> _analyticsController;
  engine::Ref<LevelDesign::StageController> _stageController;
  engine::Ref<Wallet> _wallet;
  engine::Ref<FloorTransitionController> _floorTransitionController;
  engine::Ref<UI::PageFlowController> _pageFlowController;
  engine::Ref<WeaponUpgradeController> _weaponUpgradeController;
};

}  // namespace Ostrel
