#include "services/renderer_3d/render_object_data.h"

#include <algorithm>

#include "engine/ui/raw_image.h"
#include "framework/core/extensions/harbek_rect_trasform_extensions.h"
#include "framework/core/runtime/sequence.h"
#include "framework/core/tools/value_extension.h"
#include "services/renderer_3d/renderer_3d_controller.h"

namespace Corvana::Tools::UI {

engine::Vec3 RenderObjectData::GetPosition() const {
  return rootObject() ? rootObject()->GetTransform().Position() : engine::Vec3(0);
}

bool RenderObjectData::IsReadyToRender(bool checkIfVisibleOnScreen) const {
  if (!enabled || !rootObject() || !rootObject()->ActiveInHierarchy() || !renderTexture) return false;
  return !checkIfVisibleOnScreen || std::ranges::any_of(rectTransforms, HarbekRectTrasformExtensions::IsVisible);
}

void RenderObjectData::Enable(bool enable) {
  enabled = enable;
  if (rootObject()) rootObject()->SetActive(enable);
  if (!enable) {
    ReleaseRenderTexture();
    rectTransforms.clear();
  } else if (!renderTexture && _side > 0) {
    CreateRenderTextureIfNeeded(engine::Vec2(_side));
  }
  if (rendererController) rendererController->OnRendererStatusUpdate();
}

void RenderObjectData::AddRenderDisplay(engine::Ref<engine::RectTransform> rect) {
  if (!rect) return;
  Enable(true);
  if (std::ranges::count(rectTransforms, rect) == 0) rectTransforms.push_back(rect);
}

void RenderObjectData::RemoveRenderDisplay(engine::Ref<engine::RectTransform> rect) {
  if (!rect || std::erase(rectTransforms, rect) == 0) return;
  Services::DevTools::Sequence::Create()
      ->AddFrameDelay(1)
      .AddAction([self = shared_from_this()] { self->RemoveRenderDisplayAction(); })
      .Run();
}

void RenderObjectData::RemoveRenderDisplayAction() {
  if (!rectTransforms.empty()) return;
  if (!rendererController) return Disable();

  const auto displaysSameObject = [this](const auto& other) {
    return other->rootObject() == rootObject() && !other->rectTransforms.empty();
  };
  if (std::ranges::any_of(rendererController->GetAllRenderers(), displaysSameObject)) return;

  Disable();
  if (!rendererController->DestroyNonrenderedObjects) return;
  engine::DestroyImmediate(rootObject());
  // Its id may have gone to another renderer in the frame between. Unregistering may drop the last hold on this one.
  if (const auto self = shared_from_this(); rendererController->GetRenderer(id) == self)
    rendererController->RemoveRenderer(id);
}

void RenderObjectData::CreateRenderTextureIfNeeded(engine::Vec2 size) {
  if (renderTexture && size.x * size.y <= renderTexture->Size().x * renderTexture->Size().y) return;

  _side = Extensions::ValueExtension::GetClosestPowerOf2(static_cast<int>(std::max(size.x, size.y)));
  const auto old = std::exchange(renderTexture, engine::RenderTexture::Create(_side, _side, id));
  if (!old) return;
  for (const auto& rect : rectTransforms) {
    const auto image = rect ? rect->GetComponent<engine::RawImage>() : nullptr;
    if (image && image->GetTexture().Get() == old.Get()) image->SetTexture(renderTexture);
  }
  ReleaseRenderTexture(old);
}

void RenderObjectData::ReleaseRenderTexture(engine::Ref<engine::RenderTexture> texture) {
  if (!texture) texture = std::exchange(renderTexture, {});
  if (!texture) return;
  if (rendererController) rendererController->StopTargeting(texture);
  engine::Destroy(texture);
}

}  // namespace Corvana::Tools::UI
