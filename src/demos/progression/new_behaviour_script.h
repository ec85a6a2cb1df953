#pragma once

#include "engine/base/log.h"
#include "engine/scene/behaviour.h"

/// Shows when an object is destroyed, by logging it.
class NewBehaviourScript final : public engine::Behaviour {
 private:
  void OnDestroy() override { engine::Log::Info("asa"); }
};
