/*
 * Offers the engine one private operation that drops the time scale to 0.001, one game second per
 * 1000 real ones, provided _isInitialise, false by default, is set.
 */
#include "game/analytics/advertising_controller.h"

#include "framework/core/runtime/time_manipulation.h"

namespace Ostrel {
namespace {

constexpr float kTimeScaleBehindAdvert = 0.001f;

}  // namespace

void AdvertisingController::Describe(engine::TypeBuilder<AdvertisingController>& type) {
  type.Operation("ShowInterstitial", &AdvertisingController::ShowInterstitial).Private();
}

void AdvertisingController::ShowInterstitial() {
  if (_isInitialise) Corvana::Services::GameTools::TimeManipulation::SetTimeScale(kTimeScaleBehindAdvert);
}

}  // namespace Ostrel
