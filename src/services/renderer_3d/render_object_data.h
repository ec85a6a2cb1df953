#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/template.h"
#include "engine/render/render_texture.h"
#include "engine/scene/rect_transform.h"
#include "services/renderer_3d/camera_settings.h"

namespace Corvana::Tools::UI {

class Renderer3DController;

/// One staged object, the texture that it is rendered into, and the rectangles that display it. Always held by a
/// `std::shared_ptr`.
class RenderObjectData : public std::enable_shared_from_this<RenderObjectData> {
 public:
  virtual ~RenderObjectData() = default;

  virtual engine::Ref<engine::SceneObject> rootObject() const { return object3D; }

  /// Zero without an object.
  engine::Vec3 GetPosition() const;
  bool IsReadyToRender(bool checkIfVisibleOnScreen) const;

  /// Disabling releases the texture and forgets the displays; enabling takes a texture of the same size again.
  void Enable(bool enable);
  void Disable() { Enable(false); }

  void AddRenderDisplay(engine::Ref<engine::RectTransform> rect);

  /// `RemoveRenderDisplayAction` follows a frame later, so that moving to another display does not lose the object.
  void RemoveRenderDisplay(engine::Ref<engine::RectTransform> rect);

  /// Disables the renderer or, if its owner says so, destroys its object, once nothing displays that object.
  void RemoveRenderDisplayAction();

  /// Keeps a texture that has as many pixels as `size`; otherwise takes a square one, and moves the displays to it.
  void CreateRenderTextureIfNeeded(engine::Vec2 size);

  /// Without an argument, the renderer's own.
  void ReleaseRenderTexture(engine::Ref<engine::RenderTexture> texture = {});

  std::string id;
  bool enabled = false;
  std::shared_ptr<CameraSettings> cameraSettings;
  engine::Ref<engine::SceneObject> object3D;
  engine::Ref<engine::Template> object3DTemplate;
  engine::Ref<Renderer3DController> rendererController;
  engine::Ref<engine::RenderTexture> renderTexture;
  std::vector<engine::Ref<engine::RectTransform>> rectTransforms;

 private:
  int _side = 0;  ///< Of the last texture that it took, in pixels.
};

}  // namespace Corvana::Tools::UI
