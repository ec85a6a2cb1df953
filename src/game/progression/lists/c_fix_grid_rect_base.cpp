/*
 * Snaps a list along its own axis once it has both started and been given its settings, in
 * whichever order these happen. A set contentRectTf marks the settings as usable, and OnEndDrag
 * does nothing without it.
 */
#include "game/progression/lists/c_fix_grid_rect_base.h"

#include "engine/animation/tween.h"
#include "engine/base/log.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/scroll_view.h"
#include "game/progression/lists/list_snapping.h"

void CFixGridRectBase::OnStart() {
  m_bWidgetReady = true;
  ApplySettings();
}

void CFixGridRectBase::InitContent(CUIContent content) {
  m_uiContent = content;
  if (m_bWidgetReady) ApplySettings();
}

void CFixGridRectBase::ApplySettings() {
  // Cleared first, so that rejected settings switch snapping off rather than leave the previous
  // list's transform in use.
  contentRectTf = {};
  if (!m_uiContent) return;
  if (m_uiContent->ItemSize <= 0) return engine::Log::Error(ListSnapping::kNoItemSize);
  halfItemLength = m_uiContent->ItemSize / 2;
  contentRectTf = m_uiContent->ScrollRectContent->GetTransform().AsRect();
}

void CFixGridRectBase::OnEndDrag(const engine::PointerEvent& /*event*/) {
  if (!contentRectTf) return;
  const CUIContent& list = *m_uiContent;
  list.m_ScorllRect->StopMovement();
  const bool vertical = list.m_DragDirection == DragDirection::Vertical;
  const int axis = vertical ? 1 : 0;
  const float position = list.m_ScorllRect->NormalizedPosition()[axis];
  // Unlike CFixGridRect, a list resting exactly at an end is left alone too.
  if (position <= 0 || position >= 1) return;
  // The margin is taken off so that cells count from zero, and the step includes the gap: cells of
  // 100 with gaps of 10 repeat every 110, while the half length stays 50.
  const float target = ListSnapping::Target(contentRectTf->LocalPosition()[axis] - list.Margin,
                                            list.ItemSize + list.ItemSpaceLength, halfItemLength);
  if (vertical) {
    engine::Tweens::LocalMoveY(*contentRectTf, target, ListSnapping::kSeconds);
  } else {
    engine::Tweens::LocalMoveX(*contentRectTf, -target, ListSnapping::kSeconds);
  }
}
