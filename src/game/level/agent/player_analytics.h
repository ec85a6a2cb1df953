#pragma once

#include <string>

#include "engine/scene/behaviour.h"
#include "engine/scene/layers.h"

namespace Ostrel::LevelDesign {
class StageController;
}  // namespace Ostrel::LevelDesign

namespace Ostrel {

class AnalyticsController;
class PersoInput;

/// Measures how the player held and released during a run, and hands the figures to analytics when it ends.
class PlayerAnalytics final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<PlayerAnalytics>& type);

  /// Hands the figures of the run so far to the analytics controller.
  void FeedAnalytics();

 private:
  void OnWake() override;
  void OnStart() override { StartRoutine(CheckPattern()); }
  void OnUpdate() override;

  void OnStartHold();
  void OnRelease();
  void BeforeLoseGame();
  void ResetData();
  engine::Routine CheckPattern();

  engine::LayerMask _floorMask;
  engine::Ref<PersoInput> _persoInput;
  float _timer = 0.0f;  ///< Game seconds since the last hold, release or reset.
  engine::Ref<LevelDesign::StageController> _stageController;
  engine::Ref<AnalyticsController> _analytics;
  bool _isFrustratingDeath = false;  ///< Lost after standing still for a while.
  int _inputCount = 0;
  int _fingerDownCount = 0;
  int _fingerUpCount = 0;
  float _totalUnholdDuration = 0.0f;  ///< Finished stretches only, as is the next.
  float _totalHoldDuration = 0.0f;
  std::string _currentPatternName;  ///< The room under the agent at the last probe.
};

}  // namespace Ostrel
