#pragma once

#include <optional>

#include "engine/scene/behaviour.h"
#include "engine/ui/pointer_event.h"

namespace engine {
class RectTransform;
class SceneObject;
class ScrollView;
struct PointerEvent;
}  // namespace engine

/// Snaps a list of either direction to whole cells when a drag ends. Its user gives it the list with `InitContent`.
class CFixGridRectBase final : public engine::Behaviour, public engine::DragHandler {
 public:
  enum class DragDirection { Horizontal = 0, Vertical = 1 };

  struct CUIContent {
    engine::Ref<engine::SceneObject> ScrollRectContent;
    engine::Ref<engine::ScrollView> m_ScorllRect;
    float ItemSize = 0;
    float ItemSpaceLength = 0;
    float Margin = 0;  ///< Before the first cell.
    DragDirection m_DragDirection = DragDirection::Vertical;
  };

  void InitContent(CUIContent content);
  void OnEndDrag(const engine::PointerEvent& event) override;

 private:
  void OnStart() override;
  void ApplySettings();

  engine::Ref<engine::RectTransform> contentRectTf;  ///< Empty until there are usable settings.
  float halfItemLength = 0;
  std::optional<CUIContent> m_uiContent;
  bool m_bWidgetReady = false;
};
