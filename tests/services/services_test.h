/*
 * Starts each test's engine with the framework, the services and a provider that records what it
 * receives.
 */
#pragma once

#include "framework/types.h"
#include "services/analytics/analytics_center.h"
#include "services/types.h"
#include "support/engine_test.h"
#include "support/recording_provider.h"

/// The services with one recording provider, and no hub yet.
class ServicesTest : public EngineTest {
 protected:
  void Configure(engine::EngineSetup& setup) override {
    framework::Register(setup);
    services::Register(setup);
    setup.types.Add<FullRouteProvider>();
    // Another value for each launch: 1 for the first engine of a test, 2 after a `Restart`.
    setup.entropy = ++_launches;
  }

  static Recording& Received() { return FullRouteProvider::Received(); }

 private:
  std::uint64_t _launches = 0;
};
