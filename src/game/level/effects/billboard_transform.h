#pragma once

#include "engine/scene/behaviour.h"

/// Turns its object's forward direction towards the main camera.
class BillboardTransform final : public engine::Behaviour {
 private:
  void OnUpdate() override;
};
