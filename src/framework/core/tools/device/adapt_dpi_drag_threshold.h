#pragma once

#include "engine/scene/behaviour.h"

namespace Corvana::Tools::Class {

/// Makes the drag threshold of its object's event system the same length on screens of any density.
class AdaptDpiDragThreshold final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<AdaptDpiDragThreshold>& type);

  void UpdatePixelDrag(float screenDpi);

  int referenceDpi = 100;
  float referencePixelDrag = 8;  ///< The threshold at `referenceDpi`.

 private:
  void OnWake() override;
};

}  // namespace Corvana::Tools::Class
