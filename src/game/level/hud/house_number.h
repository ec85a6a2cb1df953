#pragma once

#include "engine/scene/behaviour.h"

class IntVariable;

/// Writes the building's number into the label of its object, each time the game goes home.
class HouseNumber final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<HouseNumber>& type);

  void UpdateHouseNumber();

 private:
  void OnStart() override;

  engine::Ref<IntVariable> _currentBuildingId;
};
