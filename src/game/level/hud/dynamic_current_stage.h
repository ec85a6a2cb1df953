/*
 * Feeds a dynamic text with the building number that the stage controller gives in its public
 * format. The controller is looked up on each call, so the text follows the current number and
 * nothing is cached here.
 */
#pragma once

#include "game/level/floors/stage_controller.h"
#include "game/level/utilities/dynamic_text.h"

/// The building last begun, for a dynamic label.
class DynamicCurrentStage final : public Glisk::DynamicTextData {
 public:
  static void Describe(engine::TypeBuilder<DynamicCurrentStage>& type) { type.Base<DynamicTextData>(); }

  std::string GetValue() const override {
    return std::to_string(Ostrel::LevelDesign::StageController::Instance()->CurrentBuildingNumberPublicFormat());
  }
};
