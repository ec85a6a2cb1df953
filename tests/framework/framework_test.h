#pragma once

#include "framework/types.h"
#include "support/engine_test.h"

/// An engine that knows the framework's types.
class FrameworkTest : public EngineTest {
 protected:
  void Configure(engine::EngineSetup& setup) override { framework::Register(setup); }
};
