#include "services/renderer_3d/renderer_3d_controller.h"

#include <algorithm>

#include "engine/math/random.h"
#include "engine/render/camera.h"
#include "engine/ui/raw_image.h"
#include "framework/core/extensions/scene_object_extensions.h"
#include "framework/core/extensions/transform_utils.h"

namespace Corvana::Tools::UI {
namespace {

using Renderer = Renderer3DController::Renderer;

constexpr int kIdLimit = 999999;

/// The stage is placed as if the main camera were at least this far back.
constexpr float kNearestCameraZ = -10;

struct Rows {
  int currentRenderersCount = 0;
};

int TakeRow() { return ++engine::Global<Rows>().currentRenderersCount; }

void Show(const Renderer& renderer, Renderer3DController::Display rawImage) {
  if (!renderer) return;
  renderer->AddRenderDisplay(rawImage->GetRect());
  rawImage->SetTexture(renderer->renderTexture);
}

}  // namespace

void Renderer3DController::Describe(engine::TypeBuilder<Renderer3DController>& type) {
  type.Field("RendererCount", &Renderer3DController::RendererCount)
      .Field("ready", &Renderer3DController::ready)
      .Field("useSpecificLayer", &Renderer3DController::useSpecificLayer)
      .Field("rendererLayer", &Renderer3DController::rendererLayer)
      .Field("ReuseExistingObjects", &Renderer3DController::ReuseExistingObjects)
      .Field("DestroyNonrenderedObjects", &Renderer3DController::DestroyNonrenderedObjects)
      .Field("CheckIfRawImageIsVisibleOnScreen", &Renderer3DController::CheckIfRawImageIsVisibleOnScreen)
      .Operation("ClearAll", &Renderer3DController::ClearAll);
}

engine::Ref<Renderer3DController> Renderer3DController::GetOrCreate3DRenderer(const std::string& id,
                                                                              bool reuseExistingObjects,
                                                                              bool destroyNonrenderedObjects,
                                                                              bool checkIfRawImageIsVisibleOnScreen) {
  const auto all = engine::FindObjectsOfType<Renderer3DController>();
  const auto found = std::ranges::find_if(all, [&](const auto& controller) { return controller->Name() == id; });
  const auto controller =
      found != all.end() ? *found : engine::SceneObject::Create(id)->AddComponent<Renderer3DController>();
  if (found == all.end()) controller->rendererIndex = TakeRow();
  controller->SetupRenderer(reuseExistingObjects, destroyNonrenderedObjects, checkIfRawImageIsVisibleOnScreen);
  return controller;
}

void Renderer3DController::SetupRenderer(bool reuseExistingObjects, bool destroyNonrenderedObjects,
                                         bool checkIfRawImageIsVisibleOnScreen) {
  ReuseExistingObjects = reuseExistingObjects;
  DestroyNonrenderedObjects = destroyNonrenderedObjects;
  CheckIfRawImageIsVisibleOnScreen = checkIfRawImageIsVisibleOnScreen;
}

void Renderer3DController::StartRendering(const std::string& id, Display rawImage) { Show(GetRenderer(id), rawImage); }

void Renderer3DController::StopRendering(const std::string& id, Display rawImage) {
  if (const Renderer renderer = GetRenderer(id)) StopRendering(renderer, rawImage);
}

void Renderer3DController::StartRendering(const Renderer& renderer, Display rawImage) {
  if (!renderer) return;
  const Renderer registered = GetRenderer(renderer->id);
  if (registered && registered->rootObject() == renderer->rootObject()) return Show(registered, rawImage);
  if (registered) registered->Disable();
  AddRenderer(renderer);
  Show(renderer, rawImage);
}

void Renderer3DController::StopRendering(const Renderer& renderer, Display rawImage) {
  rawImage->SetTexture({});
  if (renderer) renderer->RemoveRenderDisplay(rawImage->GetRect());
}

void Renderer3DController::StartRendering(const std::string& id, Template original, engine::Vec2 size, Display rawImage,
                                          bool forceCreate, Settings cameraSettings) {
  Show(GetOrCreateRendererFor(id, original, size, forceCreate, std::move(cameraSettings)), rawImage);
}

void Renderer3DController::StartRendering(Template original, engine::Vec2 size, Display rawImage, bool forceCreate,
                                          Settings cameraSettings) {
  StartRenderingWithID(original, size, rawImage, forceCreate, std::move(cameraSettings));
}

std::string Renderer3DController::StartRenderingWithID(Template original, engine::Vec2 size, Display rawImage,
                                                       bool forceCreate, Settings cameraSettings) {
  const Renderer renderer = GetOrCreateRendererFor(original, size, forceCreate, std::move(cameraSettings));
  Show(renderer, rawImage);
  return renderer ? renderer->id : "";
}

Renderer Renderer3DController::GetOrCreateRendererFor(const std::string& id, Template original, engine::Vec2 size,
                                                      bool forceCreate, Settings settings) {
  Renderer renderer = GetRenderer(id);
  if (renderer && forceCreate) {
    engine::Log::Warning(Name() + " already has a renderer with the id " + id);
    return nullptr;
  }
  if (!renderer) {
    renderer = std::make_shared<RenderObjectData>();
    renderer->id = id;
    renderer = SubCreateRendererFor(renderer, original, settings ? settings : std::make_shared<CameraSettings>(), size);
  }
  if (renderer) renderer->CreateRenderTextureIfNeeded(size);
  return renderer;
}

Renderer Renderer3DController::GetOrCreateRendererFor(Template original, engine::Vec2 size, bool forceCreate,
                                                      Settings settings) {
  if (const Renderer existing = forceCreate ? nullptr : GetRendererFor(original, settings)) {
    existing->CreateRenderTextureIfNeeded(size);
    return existing;
  }
  std::string id;
  do {
    id = std::to_string(engine::Random::Fresh().Range(0, kIdLimit));
  } while (activeRenderers.contains(id));
  return GetOrCreateRendererFor(id, original, size, true, std::move(settings));
}

Renderer Renderer3DController::GetRenderer(const std::string& id) const {
  return activeRenderers.contains(id) ? activeRenderers.at(id) : nullptr;
}

Renderer Renderer3DController::GetRendererFor(Template original, const Settings& cameraSettings) const {
  for (const auto& [id, renderer] : activeRenderers) {
    if (renderer->object3DTemplate == original && (!cameraSettings || renderer->cameraSettings == cameraSettings))
      return renderer;
  }
  return nullptr;
}

std::vector<Renderer> Renderer3DController::GetActiveRenderers() const {
  std::vector<Renderer> renderers = GetAllRenderers();
  std::erase_if(renderers, [this](const Renderer& renderer) {
    return !renderer->IsReadyToRender(CheckIfRawImageIsVisibleOnScreen);
  });
  return renderers;
}

std::vector<Renderer> Renderer3DController::GetAllRenderers() const {
  std::vector<Renderer> renderers;
  for (const auto& [id, renderer] : activeRenderers) renderers.push_back(renderer);
  return renderers;
}

void Renderer3DController::AddRenderer(const Renderer& renderer) {
  renderer->rendererController = this;
  activeRenderers.insert_or_assign(renderer->id, renderer);
}

void Renderer3DController::EnableRenderer(const std::string& id, bool enable) {
  if (const Renderer renderer = GetRenderer(id)) renderer->Enable(enable);
}

void Renderer3DController::ForceRender(const Renderer& renderer) {
  if (!renderer || !renderer->cameraSettings || !renderer->rootObject() || !renderer->renderTexture) return;
  engine::Camera& camera = renderCamera();
  camera.GetTransform().SetPosition(renderer->GetPosition());
  camera.target = renderer->renderTexture;
  renderer->cameraSettings->SetupCamera(camera);
  renderer->rootObject()->GetTransform().SetEulerAngles(renderer->cameraSettings->Item3DRotation);
  camera.Render();
}

void Renderer3DController::ClearAll() {
  for (const auto& [id, renderer] : std::exchange(activeRenderers, {})) {
    renderer->ReleaseRenderTexture();
    engine::DestroyImmediate(renderer->rootObject());
  }
}

void Renderer3DController::OnRendererStatusUpdate() {
  renderCamera().Owner().SetActive(std::ranges::any_of(GetAllRenderers(), &RenderObjectData::enabled));
}

void Renderer3DController::StopTargeting(engine::Ref<engine::RenderTexture> texture) {
  if (_renderCamera && _renderCamera->target == texture) _renderCamera->target = _defaultTexture;
}

engine::Camera& Renderer3DController::renderCamera() {
  if (!_renderCamera) {
    if (!_defaultTexture) _defaultTexture = engine::RenderTexture::Create(1, 1);
    _renderCamera =
        engine::SceneObject::Create(Name() + " - Renderer Camera", GetTransform())->AddComponent<engine::Camera>();
    // Enabled, it would draw its last object a second time in every frame.
    _renderCamera->SetEnabled(false);
    _renderCamera->target = _defaultTexture;
    if (useSpecificLayer) _renderCamera->cullingMask = engine::LayerMask::Of(rendererLayer);
  }
  return *_renderCamera;
}

Renderer Renderer3DController::SubCreateRendererFor(Renderer renderer, Template original, Settings settings,
                                                    engine::Vec2 /*size*/) {
  if (!original) return nullptr;
  renderer->object3DTemplate = original;
  renderer->cameraSettings = settings;
  renderer->enabled = true;
  renderer->object3D =
      engine::Instantiate(original, NextPosition(), engine::Euler(settings->Item3DRotation), GetTransform());
  renderer->object3D->SetName(renderer->id);
  if (useSpecificLayer) Extensions::SceneObjectExtensions::SetLayerToAllChildren(renderer->object3D, rendererLayer);
  AddRenderer(renderer);
  return renderer;
}

void Renderer3DController::OnWake() {
  engine::KeepAcrossScenes(Owner());
  if (rendererIndex < 0) rendererIndex = TakeRow();
  Extensions::TransformUtils::ForAllChildren(GetTransform(),
                                             [](engine::Transform& child) { engine::Destroy(child.Owner()); });
}

void Renderer3DController::OnLateUpdate() {
  if (!ready) return;
  for (const Renderer& renderer : GetActiveRenderers()) ForceRender(renderer);
}

void Renderer3DController::OnDestroy() {
  for (const Renderer& renderer : GetAllRenderers()) renderer->ReleaseRenderTexture();
  engine::Destroy(_defaultTexture);
}

engine::Vec3 Renderer3DController::NextPosition() const {
  float rightmost = STARTING_OFFSET_3D_OBJECTS;
  for (const auto& [id, renderer] : activeRenderers) rightmost = std::max(rightmost, renderer->GetPosition().x);
  const auto main = engine::Camera::Main();
  const float cameraZ = main ? std::min(main->GetTransform().Position().z, kNearestCameraZ) : kNearestCameraZ;
  return {rightmost + OFFSET_X_ON_PAGE, STARTING_OFFSET_3D_OBJECTS + rendererIndex * OFFSET_Y_BETWEEN_STATUSES,
          cameraZ - STARTING_OFFSET_3D_OBJECTS};
}

}  // namespace Corvana::Tools::UI
