#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "services/renderer_3d/render_object_data.h"

namespace engine {
class Camera;
class RawImage;
}  // namespace engine

namespace Corvana::Tools::UI {

/// Shows live 3D objects in the interface: it stages copies of templates far behind the main camera, and renders each
/// into a texture for raw images. It outlasts scene loads. Sizes are pixels; an id that is not registered is ignored.
class Renderer3DController : public engine::Behaviour {
 public:
  using Renderer = std::shared_ptr<RenderObjectData>;

  /// Renderers of one template are told apart by which settings object they have.
  using Settings = std::shared_ptr<CameraSettings>;
  using Template = engine::Ref<engine::Template>;
  using Display = engine::Ref<engine::RawImage>;

  static constexpr int STARTING_OFFSET_3D_OBJECTS = 200;
  static constexpr int OFFSET_X_ON_PAGE = 50;
  static constexpr int OFFSET_Y_BETWEEN_STATUSES = 50;

  static void Describe(engine::TypeBuilder<Renderer3DController>& type);

  /// The controller whose object is named `id`, made if need be, with those flags.
  static engine::Ref<Renderer3DController> GetOrCreate3DRenderer(const std::string& id, bool reuseExistingObjects,
                                                                 bool destroyNonrenderedObjects,
                                                                 bool checkIfRawImageIsVisibleOnScreen);
  void SetupRenderer(bool reuseExistingObjects, bool destroyNonrenderedObjects, bool checkIfRawImageIsVisibleOnScreen);

  void StartRendering(const std::string& id, Display rawImage);
  void StopRendering(const std::string& id, Display rawImage);

  /// Registers the renderer, in place of one that has its id and another object.
  void StartRendering(const Renderer& renderer, Display rawImage);
  void StopRendering(const Renderer& renderer, Display rawImage);

  void StartRendering(const std::string& id, Template original, engine::Vec2 size, Display rawImage,
                      bool forceCreate = false, Settings cameraSettings = {});
  void StartRendering(Template original, engine::Vec2 size, Display rawImage, bool forceCreate = false,
                      Settings cameraSettings = {});

  /// The empty text when there is no renderer.
  std::string StartRenderingWithID(Template original, engine::Vec2 size, Display rawImage, bool forceCreate = false,
                                   Settings cameraSettings = {});

  /// These give none without a template, or when a creation is forced under an id that is taken. A call by template
  /// without settings reuses any renderer of that template.
  virtual Renderer GetOrCreateRendererFor(const std::string& id, Template original, engine::Vec2 size, bool forceCreate,
                                          Settings settings);
  virtual Renderer GetOrCreateRendererFor(Template original, engine::Vec2 size, bool forceCreate, Settings settings);
  Renderer GetOrCreateRendererFor(const std::string& id, Template original, engine::Vec2 size,
                                  Settings cameraSettings = {}) {
    return GetOrCreateRendererFor(id, original, size, !ReuseExistingObjects, std::move(cameraSettings));
  }
  Renderer GetOrCreateRendererFor(Template original, engine::Vec2 size, Settings cameraSettings = {}) {
    return GetOrCreateRendererFor(original, size, !ReuseExistingObjects, std::move(cameraSettings));
  }

  Renderer GetRenderer(const std::string& id) const;
  Renderer GetRendererFor(Template original, const Settings& cameraSettings = {}) const;
  std::vector<Renderer> GetActiveRenderers() const;
  std::vector<Renderer> GetAllRenderers() const;

  void AddRenderer(const Renderer& renderer);
  void RemoveRenderer(const std::string& id) { activeRenderers.erase(id); }
  void EnableRenderer(const std::string& id, bool enable);
  void DisableRenderer(const std::string& id) { EnableRenderer(id, false); }
  void ForceRender(const Renderer& renderer);

  /// Destroys every registered object, and releases every texture.
  void ClearAll();

  /// Keeps the camera's object active exactly while some renderer is enabled.
  void OnRendererStatusUpdate();

  /// Turns the camera away from a texture that is about to be released.
  void StopTargeting(engine::Ref<engine::RenderTexture> texture);

  /// Made on first use.
  engine::Camera& renderCamera();

  int RendererCount = 0;  ///< Kept for scenes that set it; nothing reads it.
  bool ready = true;
  bool useSpecificLayer = false;  ///< The objects go on `rendererLayer`, and the camera sees nothing else.
  int rendererLayer = 0;
  bool ReuseExistingObjects = true;
  bool DestroyNonrenderedObjects = false;
  bool CheckIfRawImageIsVisibleOnScreen = false;

 protected:
  /// Stages and registers the object of a renderer that has its id.
  virtual Renderer SubCreateRendererFor(Renderer renderer, Template original, Settings settings, engine::Vec2 size);

 private:
  void OnWake() override;
  void OnLateUpdate() override;
  void OnDestroy() override;

  engine::Vec3 NextPosition() const;

  engine::Ref<engine::RenderTexture> _defaultTexture;  ///< The idle camera's target.
  engine::Ref<engine::Camera> _renderCamera;
  engine::OrderedMap<std::string, Renderer> activeRenderers;
  int rendererIndex = -1;  ///< Its row among all controllers.
};

}  // namespace Corvana::Tools::UI
