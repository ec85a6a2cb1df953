#pragma once

#include <vector>

#include "engine/base/ordered_map.h"
#include "engine/math/color.h"
#include "engine/math/math.h"
#include "engine/runtime/engine.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_event.h"

namespace engine {
class Canvas;
class CanvasGroup;
class GraphicMesh;
class RectTransform;
class Transform;
struct MeshContext;
}  // namespace engine

/// The tutorial's highlight: darkens the screen and swallows touches, except over chosen rectangles.
class GuideManager final : public engine::Graphic, public engine::HitFilter {
 public:
  static constexpr int sortOrder = 10;
  static constexpr engine::Color maskColor{0, 0, 0, 0.5f};

  /// Where an object stood before it was lifted above the mask.
  struct ContentInfo {
    int index = 0;
    engine::Ref<engine::Transform> parent;
  };

  static void Describe(engine::TypeBuilder<GuideManager>& type);

  /// The one mask, made on first use and kept across scenes.
  static engine::Ref<GuideManager> inst();

  /// Adds holes that let touches through. They accumulate until `HideGuide`.
  GuideManager& SetGuide(const std::vector<engine::Ref<engine::RectTransform>>& holes);
  /// Adds holes that only let light through.
  GuideManager& AppendGuide(const std::vector<engine::Ref<engine::RectTransform>>& holes);
  /// Names objects to draw above the mask while it shows. Throws `ArgumentError` for one that is named already.
  GuideManager& SetGuideContent(const std::vector<engine::Ref<engine::RectTransform>>& content);
  /// With `autoRefresh` the holes follow their targets. Without any holes the mask stays hidden.
  GuideManager& ShowGuide(bool autoRefresh);
  void HideGuide();

  bool isShowing() const { return _showing; }
  bool isAutoRefresh() const { return _autoRefresh; }
  bool AcceptsHit(engine::Vec2 screenPoint) const override;

 private:
  void OnWake() override;
  void OnLateUpdate() override;
  void BuildMesh(engine::GraphicMesh& mesh, const engine::MeshContext& context) override;

  void SetShowing(bool showing);
  void Refresh();

  bool _showing = true;
  bool _autoRefresh = false;
  engine::OrderedMap<engine::Ref<engine::Transform>, ContentInfo> guideContent;
  engine::Ref<engine::RectTransform> trans;
  engine::Ref<engine::Canvas> _canvas;
  engine::Ref<engine::CanvasGroup> canvasGroup;
  std::vector<engine::Ref<engine::RectTransform>> targets;
  std::vector<engine::Ref<engine::RectTransform>> appendTargets;
  std::vector<engine::Rect> bounds;  ///< The holes as of the last refresh, in the mask's own space.
};
