/*
 * Sets the drag threshold once, when the component wakes; a later change of density needs another
 * call to `UpdatePixelDrag`.
 */
#include "framework/core/tools/device/adapt_dpi_drag_threshold.h"

#include "engine/render/screen.h"
#include "engine/ui/event_system.h"

namespace Corvana::Tools::Class {

void AdaptDpiDragThreshold::Describe(engine::TypeBuilder<AdaptDpiDragThreshold>& type) {
  type.Field("referenceDpi", &AdaptDpiDragThreshold::referenceDpi)
      .Field("referencePixelDrag", &AdaptDpiDragThreshold::referencePixelDrag);
}

void AdaptDpiDragThreshold::UpdatePixelDrag(float screenDpi) {
  // With the defaults, a 250 dpi screen gives 8 * (250 / 100) = 20 pixels.
  const float pixels = referencePixelDrag * (screenDpi / static_cast<float>(referenceDpi));
  GetComponent<engine::EventSystem>()->SetDragThreshold(engine::RoundToInt(pixels));
}

void AdaptDpiDragThreshold::OnWake() { UpdatePixelDrag(engine::Screen::Dpi()); }

}  // namespace Corvana::Tools::Class
