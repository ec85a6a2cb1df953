/*
 * Draws a mission from a list of orders, seeded by the building number, and works out its gold.
 * The result is written into one `MissionOrderData` owned by the controller, which has to be
 * created before the first draw, and is then announced. It is drawn at start-up and again whenever
 * a run starts. After a win, the way home also schedules a refresh of the gold display.
 */
#include "game/level/flow/mission_controller.h"

#include "engine/assets/resources.h"
#include "engine/math/random.h"
#include "engine/render/sprite.h"
#include "framework/core/runtime/sequence.h"
#include "game/level/flow/game_flow.h"
#include "game/level/variables/variable_ref.h"
#include "game/progression/wallet/wallet.h"

namespace Ostrel {
namespace {

constexpr float kGoldRefreshDelay = 1.5f;
constexpr float kGoldCountUpTime = 0.4f;

int GoldBonus(int building) {
  constexpr float kPerBuilding = 0.3f;
  constexpr int kPerDecade = 10;
  constexpr int kMax = 200;
  // The logarithm has no finite value below 1.
  if (building < 1) return 0;
  const int linear = engine::RoundToInt(static_cast<float>(building) * kPerBuilding);
  // Building 10 gives a linear part of 3 and (3 + 10) * 1 = 13 here, 16 in all. Building 200 would
  // reach 221 and is cut to 200.
  const float logarithmic = static_cast<float>(linear + kPerDecade) * static_cast<float>(std::log10(building));
  return std::min(linear + engine::RoundToInt(logarithmic), kMax);
}

}  // namespace

void MissionOrderData::Describe(engine::TypeBuilder<MissionOrderData>& type) {
  type.Field("order", &MissionOrderData::order)
      .Field("image", &MissionOrderData::image)
      .Field("gold", &MissionOrderData::gold);
}

void MissionController::Describe(engine::TypeBuilder<MissionController>& type) {
  type.Field("CurrentMission", &MissionController::CurrentMission)
      .Field("_currentBuildingId", &MissionController::_currentBuildingId)
      .Field("_missionOrders", &MissionController::_missionOrders)
      .Operation("SetMissionData", &MissionController::SetMissionData);
}

// The wallet is already registered, because `MyGameController` wakes earlier and does that.
void MissionController::OnWake() { _wallet = Wallet::Instance(); }

void MissionController::OnStart() {
  InitCurrentMission();
  GameFlow::Event::OnStartGame().Add(this, &MissionController::OnStartGame);
  GameFlow::Event::BeforeGoHome().Add(this, &MissionController::BeforeGoHome);
  SetMissionData(_currentBuildingId->Value);
}

void MissionController::InitCurrentMission() {
  engine::Destroy(CurrentMission);
  CurrentMission = engine::Resources::Create<MissionOrderData>();
}

void MissionController::SetMissionData(int seed) {
  engine::Random& random = engine::Random::Shared();
  random.Seed(seed);
  // The order is drawn before the extra gold; swapping the two draws would change the missions of
  // existing buildings. An empty list throws.
  const MissionOrderData& drawn = *_missionOrders.at(random.Range(0, static_cast<int>(_missionOrders.size())));
  const int building = _currentBuildingId->Value;
  CurrentMission->gold = drawn.gold + GoldBonus(building) + random.Range(0, building);
  CurrentMission->image = drawn.image;
  CurrentMission->order = drawn.order;
  OnMissionDataSet.Raise(CurrentMission);
}

void MissionController::OnStartGame() { SetMissionData(_currentBuildingId->Value); }

void MissionController::BeforeGoHome() {
  // This must hang on the Before event, since by `OnGoHome` the status is no longer `Win`.
  if (GameFlow::Status() != GameFlowStatus::Win) return;
  Corvana::Services::DevTools::Sequence::Run(
      [wallet = _wallet] {
        if (wallet) wallet->UpdateGoldDisplay(kGoldCountUpTime);
      },
      kGoldRefreshDelay);
}

}  // namespace Ostrel
