/*
 * Copies the switch to the object on every update, so a change takes hold by the next one. Both
 * references must be set.
 */
#include "game/level/sight/for_projector_daddy.h"

#include "engine/scene/scene_object.h"
#include "game/level/variables/variable_ref.h"

void ForProjectorDaddy::Describe(engine::TypeBuilder<ForProjectorDaddy>& type) {
  type.Field("_fowActivate", &ForProjectorDaddy::_fowActivate)
      .Field("_fogProjector", &ForProjectorDaddy::_fogProjector);
}

void ForProjectorDaddy::OnUpdate() { _fogProjector->SetActive(_fowActivate->Value); }
