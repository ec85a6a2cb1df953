#pragma once

#include "engine/scene/behaviour.h"
#include "engine/ui/pointer_event.h"

namespace engine {
class RectTransform;
class SceneObject;
class ScrollView;
struct PointerEvent;
}  // namespace engine

/// Snaps a horizontal list to whole cells when a drag ends.
class CFixGridRect final : public engine::Behaviour, public engine::DragHandler {
 public:
  static void Describe(engine::TypeBuilder<CFixGridRect>& type);

  void OnEndDrag(const engine::PointerEvent& event) override;

 private:
  void OnStart() override;

  engine::Ref<engine::SceneObject> content;
  engine::Ref<engine::ScrollView> scorllRect;
  float itemWidth = 0;
  engine::Ref<engine::RectTransform> contentRectTf;
  float formalPosX = 0;   ///< The last snap's target.
  float currentPosX = 0;  ///< Where the last drag ended.
  float halfItemLength = 0;
};
