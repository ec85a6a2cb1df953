#pragma once

#include "engine/scene/behaviour.h"

namespace Ostrel {

/// The game scene's place for an advert network of its own. It stays idle: adverts come through the publisher's bridge.
class AdvertisingController final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<AdvertisingController>& type);

  void Init() {}

 private:
  void ShowInterstitial();

  bool _isInitialise = false;
};

}  // namespace Ostrel
