#pragma once

#include "engine/scene/behaviour.h"

class BoolReference;

namespace Ostrel {

class FloorTransitionController;

/// Leaves a floor's closing screen: home after a won building, else on with the elevator hand-over.
void ContinueAfterFloor(const BoolReference& buildingIsComplete, FloorTransitionController& transition);

/// `ContinueAfterFloor` for the controls of a scene.
class EndgameContinue final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<EndgameContinue>& type);

  void Continue();

 private:
  engine::Ref<FloorTransitionController> _floorTransitionController;
  engine::Ref<BoolReference> _buildingIsComplete;
};

}  // namespace Ostrel
