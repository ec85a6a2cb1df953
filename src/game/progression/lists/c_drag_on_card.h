#pragma once

#include <functional>

#include "engine/scene/behaviour.h"
#include "engine/ui/pointer_event.h"

namespace engine {
class RectTransform;
class SceneObject;
class ScrollView;
struct PointerEvent;
}  // namespace engine

class CFixGridRect;

enum class DragPosition { Left = 0, Right = 1, Up = 2, Down = 3 };

/// Sits on an item of a scrolling list. A drag along the list goes on to the list; one across it is the item's own.
class CDragOnCard final : public engine::Behaviour, public engine::DragHandler {
 public:
  static void Describe(engine::TypeBuilder<CDragOnCard>& type);

  /// The `T` of the object or of its nearest ancestor that has one.
  template <class T>
  static engine::Ref<T> FindInParents(const engine::Ref<engine::SceneObject>& object) {
    return object ? object->GetComponentInParent<T>() : nullptr;
  }

  void OnBeginDrag(const engine::PointerEvent& event) override;
  void OnDrag(const engine::PointerEvent& event) override;
  void OnEndDrag(const engine::PointerEvent& event) override;

  bool dragOnSurfaces = true;  ///< The item's drags happen in its own plane, not its canvas's.
  engine::Ref<engine::ScrollView> m_ScrollRect;
  engine::Ref<CFixGridRect> m_FixGridRect;
  bool isVertical = false;
  /// For drags of both kinds, with the way along the list in which the drag began.
  std::function<void(DragPosition)> EndDragCallBack;
  std::function<void()> OnDragCallBack;

 private:
  engine::Ref<engine::RectTransform> m_DraggingPlane;
  bool isSelf = false;
  DragPosition m_dragPosition = DragPosition::Left;
};
