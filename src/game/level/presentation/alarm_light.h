#pragma once

#include "engine/scene/behaviour.h"

/// Flashes, through the animator on its object, from a loss until the next floor has been spawned.
class AlarmLight final : public engine::Behaviour {
  void OnStart() override;
  void SetAlarm(bool on);
};
