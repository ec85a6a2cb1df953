/*
 * Holds what is reported about a level: the page names, the figures on the player's input and the
 * controller that sends them. Callers write the figures through the setters; the controller reads
 * them when a level ends and resets them when the next one starts. The player and the skin's name
 * are handed in from outside as well.
 */
#pragma once

#include <optional>
#include <string>

#include "engine/scene/behaviour.h"
#include "game/level/variables/variable_ref.h"
#include "services/analytics/parameter_map.h"

namespace Ostrel {

class PlayerPathFollower;

namespace LevelDesign {
class StageController;
}

/// A page, as analytics names it.
enum class ANALYTICS_MENU { DEFAULT, HOME, GAME, PAUSE, WIN, LOOSE, ELEVATOR };

// An enum cannot have a static Describe of its own, so this is a free function. The names it
// registers are the ones sent when a page opens.
void Describe(engine::TypeBuilder<ANALYTICS_MENU>& type);

/// Reports the run to analytics. Each floor is one level, which starts when the agent has begun to walk on it.
class AnalyticsController final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<AnalyticsController>& type);

  static engine::Ref<AnalyticsController> Instance();

  // Makes this object the one that Instance returns.
  void InstantiateSingleton();

  /// Makes the hub, and listens to the floors and the run.
  void Init();

  // May be null, or change when a new agent is built: the start routine waits for a player, and
  // the win handler does without one.
  void SetPlayer(engine::Ref<PlayerPathFollower> player) { _player = player; }
  // Goes out with the next start report; until it is set, that report carries an empty optional.
  void SetPlayerSkinName(std::string name) { _playerSkin = std::move(name); }

  // Resets the input figures first, so call it before any figure of the new level is set.
  void SendStartAnalytics();
  // Neither end resets the counters, which stay readable until the next start.
  void SendWinAnalytics();
  void SendLooseAnalytics();

  void OpenHomeUi() { OpenMenu(ANALYTICS_MENU::HOME); }
  void OpenGameUi() { OpenMenu(ANALYTICS_MENU::GAME); }
  void OpenPauseUi() { OpenMenu(ANALYTICS_MENU::PAUSE); }
  void OpenWinUi() { OpenMenu(ANALYTICS_MENU::WIN); }
  void OpenLooseUi() { OpenMenu(ANALYTICS_MENU::LOOSE); }
  void OpenElevatorUi() { OpenMenu(ANALYTICS_MENU::ELEVATOR); }

  // How the player has played the level; sent with its end. Durations are in seconds.
  bool IsFrustratingDeath() const { return _input.isFrustratingDeath; }
  void SetIsFrustratingDeath(bool value) { _input.isFrustratingDeath = value; }
  int InputCount() const { return _input.inputCount; }
  void SetInputCount(int value) { _input.inputCount = value; }
  int FingerUpCount() const { return _input.fingerUpCount; }
  void SetFingerUpCount(int value) { _input.fingerUpCount = value; }
  int FingerDownCount() const { return _input.fingerDownCount; }
  void SetFingerDownCount(int value) { _input.fingerDownCount = value; }
  float TotalHoldDuration() const { return _input.totalHoldDuration; }
  void SetTotalHoldDuration(float value) { _input.totalHoldDuration = value; }
  float TotalUnholdDuration() const { return _input.totalUnholdDuration; }
  void SetTotalUnholdDuration(float value) { _input.totalUnholdDuration = value; }
  float AvgHoldDuration() const { return _input.avgHoldDuration; }
  void SetAvgHoldDuration(float value) { _input.avgHoldDuration = value; }
  float AvgUnholdDuration() const { return _input.avgUnholdDuration; }
  void SetAvgUnholdDuration(float value) { _input.avgUnholdDuration = value; }
  const std::optional<std::string>& DeathPattern() const { return _input.deathPattern; }
  void SetDeathPattern(std::optional<std::string> value) { _input.deathPattern = std::move(value); }

 private:
  // One aggregate, so that a single assignment resets it. A figure added here is then reset too,
  // but is sent only if CustomParameters lists it.
  struct InputReport {
    bool isFrustratingDeath = false;
    int inputCount = 0;
    int fingerUpCount = 0;
    int fingerDownCount = 0;
    float totalHoldDuration = 0;
    float totalUnholdDuration = 0;
    float avgHoldDuration = 0;
    float avgUnholdDuration = 0;
    std::optional<std::string> deathPattern;
  };

  static void OpenMenu(ANALYTICS_MENU menu);

  // Fetches the stage controller, on which Init then listens.
  void OnWake() override;

  // Started anew at each floor spawn; it ends after sending one start report.
  engine::Routine StartOnceWalking();
  void OnFloorCleared();
  void OnBuildingWon();
  void ResetAnalyticsCustomData();
  Corvana::Services::ExternalServices::Analytics::ParameterMap CustomParameters() const;

  engine::Ref<LevelDesign::StageController> _stageController;
  engine::Ref<PlayerPathFollower> _player;
  // This and the floor's variable must be set before a level starts, as SendStartAnalytics reads
  // both values directly.
  engine::Ref<IntVariable> _currentBuildingId;  ///< From 1.
  engine::Ref<IntVariable> _currentFloorId;     ///< From 1, within the building.
  InputReport _input;
  std::optional<std::string> _playerSkin;
};

}  // namespace Ostrel
