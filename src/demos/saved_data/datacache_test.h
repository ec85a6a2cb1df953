#pragma once

#include "engine/scene/behaviour.h"

/// Tries the typed save out when it starts, and logs what it finds. It clears every key that was set in this run.
class datacacheTest final : public engine::Behaviour {
 private:
  void OnStart() override;
};

/// Marks the object of a developer's layout trial.
class testLayout final : public engine::Behaviour {};
