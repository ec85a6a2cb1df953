/*
 * When a drag ends, stops the scroll view and tweens its content to the cell position that
 * ListSnapping picks. OnStart has to run first, as it finds the content's transform and the half
 * cell size used for the choice.
 */
#include "game/progression/lists/c_fix_grid_rect.h"

#include "engine/animation/tween.h"
#include "engine/base/log.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/scroll_view.h"
#include "game/progression/lists/list_snapping.h"

void CFixGridRect::Describe(engine::TypeBuilder<CFixGridRect>& type) {
  type.Field("content", &CFixGridRect::content)
      .Field("scorllRect", &CFixGridRect::scorllRect)
      .Field("itemWidth", &CFixGridRect::itemWidth)
      .Field("formalPosX", &CFixGridRect::formalPosX)
      .Field("currentPosX", &CFixGridRect::currentPosX);
}

void CFixGridRect::OnStart() {
  if (itemWidth <= 0) engine::Log::Error(ListSnapping::kNoItemSize);
  halfItemLength = itemWidth / 2;
  contentRectTf = content->GetTransform().AsRect();
}

void CFixGridRect::OnEndDrag(const engine::PointerEvent& /*event*/) {
  scorllRect->StopMovement();
  currentPosX = contentRectTf->LocalPosition().x;
  // Content pulled beyond either end is not snapped; exactly 0 or 1 still is. The size check
  // repeats here because OnStart merely logs a bad one.
  const float position = scorllRect->NormalizedPosition().x;
  if (position < 0 || position > 1 || itemWidth <= 0) return;
  formalPosX = -ListSnapping::Target(currentPosX, itemWidth, halfItemLength);
  engine::Tweens::LocalMoveX(*contentRectTf, formalPosX, ListSnapping::kSeconds);
}
