/*
 * Decides at the start of a drag whether it belongs to the item or to the surrounding list, and
 * keeps to that until the drag ends. List drags are forwarded to the scroll view, and their end
 * also to the grid snapper. The callbacks run for both kinds.
 */
#include "game/progression/lists/c_drag_on_card.h"

#include <cmath>

#include "engine/base/log.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"
#include "game/progression/lists/c_fix_grid_rect.h"

void CDragOnCard::Describe(engine::TypeBuilder<CDragOnCard>& type) {
  type.Field("dragOnSurfaces", &CDragOnCard::dragOnSurfaces)
      .Field("m_ScrollRect", &CDragOnCard::m_ScrollRect)
      .Field("m_FixGridRect", &CDragOnCard::m_FixGridRect)
      .Field("m_DraggingPlane", &CDragOnCard::m_DraggingPlane)
      .Field("isVertical", &CDragOnCard::isVertical);
}

void CDragOnCard::OnBeginDrag(const engine::PointerEvent& event) {
  const float along = isVertical ? event.delta.y : event.delta.x;
  const float across = isVertical ? event.delta.x : event.delta.y;
  // The direction comes from the movement along the list, even if the drag turns out to be the
  // item's own; no movement along it counts as Down or Left.
  if (isVertical) {
    m_dragPosition = along > 0 ? DragPosition::Up : DragPosition::Down;
    engine::Log::Info(along > 0 ? "上拖" : "下拖");
  } else {
    m_dragPosition = along > 0 ? DragPosition::Right : DragPosition::Left;
    engine::Log::Info(along > 0 ? "右移" : "左移");
  }
  // In a horizontal list, a first movement of (3, -8) is the item's own, since 8 > 3. A tie goes
  // to the list.
  isSelf = std::abs(across) > std::abs(along);
  if (!isSelf) {
    if (m_ScrollRect) m_ScrollRect->OnBeginDrag(event);
  } else if (const auto canvas = FindInParents<engine::Canvas>(Owner())) {
    m_DraggingPlane = (dragOnSurfaces ? GetTransform() : canvas->GetTransform()).AsRect();
  }
}

void CDragOnCard::OnDrag(const engine::PointerEvent& event) {
  if (!isSelf && m_ScrollRect) m_ScrollRect->OnDrag(event);
  if (OnDragCallBack) OnDragCallBack();
}

void CDragOnCard::OnEndDrag(const engine::PointerEvent& event) {
  // The scroll view ends its drag before the snapper stops it and starts the tween.
  if (!isSelf && m_ScrollRect) m_ScrollRect->OnEndDrag(event);
  if (!isSelf && m_FixGridRect) m_FixGridRect->OnEndDrag(event);
  if (EndDragCallBack) EndDragCallBack(m_dragPosition);
}
