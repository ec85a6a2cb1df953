#pragma once

#include "engine/scene/rect_transform.h"

namespace engine {
class Camera;
}

/// The visibility tests are for overlay canvases, whose world units are screen pixels: the camera does not enter them.
namespace HarbekRectTrasformExtensions {

/// From 0 to 4; 0 for a rect that is gone.
int CountCornersVisibleFrom(engine::Ref<engine::RectTransform> rectTransform,
                            const engine::Ref<engine::Camera>& camera);
bool IsVisibleFrom(engine::Ref<engine::RectTransform> rectTransform, const engine::Ref<engine::Camera>& camera);
bool IsFullyVisibleFrom(engine::Ref<engine::RectTransform> rectTransform, const engine::Ref<engine::Camera>& camera);
bool IsVisible(engine::Ref<engine::RectTransform> rectTransform);
bool IsFullyVisible(engine::Ref<engine::RectTransform> rectTransform);

/// Each takes the distance inward from its anchor's edge.
inline void SetLeft(engine::Ref<engine::RectTransform> rt, float left) { rt->SetOffsetMin({left, rt->OffsetMin().y}); }
inline void SetRight(engine::Ref<engine::RectTransform> rt, float right) {
  rt->SetOffsetMax({-right, rt->OffsetMax().y});
}
inline void SetTop(engine::Ref<engine::RectTransform> rt, float top) { rt->SetOffsetMax({rt->OffsetMax().x, -top}); }
inline void SetBottom(engine::Ref<engine::RectTransform> rt, float bottom) {
  rt->SetOffsetMin({rt->OffsetMin().x, bottom});
}

}  // namespace HarbekRectTrasformExtensions
