#include "game/level/sight/fog_projector.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/projector.h"
#include "engine/render/render_texture.h"
#include "engine/render/shader.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene_object.h"
#include "game/level/variables/variable_ref.h"
#include "services/ab_testing/ab_testing.h"

namespace {

constexpr uint8_t kSeen = 255;
constexpr int kFramesToRest = 2;  ///< Counted from the picture's: its own, and one more without a new one.

/// The fog lays nothing where its picture is white. A look at any point of a texel blends some of the texels round it,
/// so a cell is clear when those nine are white; one on the rim, whose outer neighbours are beyond the picture, never
/// is.
engine::ClearCells ClearOf(const engine::Bitmap& picture) {
  const int side = picture.width;
  if (side < 3 || picture.height != side || picture.pixels.empty()) return {};
  const auto seen = [&](int x, int y) {
    const engine::Color32& texel = picture.At(x, y);
    return texel.r == kSeen && texel.a == kSeen;
  };
  std::vector<bool> clear(static_cast<size_t>(side) * side, false);
  for (int y = 1; y < side - 1; ++y)
    for (int x = 1; x < side - 1; ++x) {
      bool all = true;
      for (int dy = -1; dy <= 1 && all; ++dy)
        for (int dx = -1; dx <= 1 && all; ++dx) all = seen(x + dx, y + dy);
      clear[static_cast<size_t>(y) * side + x] = all;
    }
  return engine::ClearCells(side, std::move(clear));
}

}  // namespace

void FogProjector::Describe(engine::TypeBuilder<FogProjector>& type) {
  type.Field("fogTexture", &FogProjector::fogTexture)
      .Field("blurShader", &FogProjector::blurShader)
      .Field("crossFadeShader", &FogProjector::crossFadeShader)
      .Field("upsample", &FogProjector::upsample)
      .Field("blur", &FogProjector::blur)
      .Field("blendSpeed", &FogProjector::blendSpeed)
      .Field("_fowActivate", &FogProjector::_fowActivate)
      .Operation("UpdateFog", &FogProjector::UpdateFog);
}

void FogProjector::OnWake() {
  _camera = GetComponent<engine::Camera>();
  if (_camera) _camera->OnDrawn.Add(this, &FogProjector::TakePicture);
}

void FogProjector::OnEnable() {
  _fowActivate->Value = Corvana::VKT::ABTesting::ABTesting::Instance()->GetGroup("FoW") == "Fog enable";
  projector = GetComponent<engine::Projector>();

  blurMaterial = engine::Material::Create(blurShader);
  blurMaterial->SetVector("_Parameter", {blur, -blur, 0.0f, 0.0f});

  projecTexture = MakeCopyTarget();
  oldTexture = MakeCopyTarget();
  blend = 1.0f;
  engine::Material& material = *projector->material;
  _restingShader = material.shader;
  material.SetTexture("_FogTex", projecTexture);
  material.SetTexture("_OldFogTex", oldTexture);
  material.SetFloat("_Blend", blend);

  UpdateFog();
}

void FogProjector::OnDisable() {
  if (projector) projector->clearCells = {};
  if (projector && projector->material) projector->material->shader = _restingShader;
  if (_camera) {
    _camera->target = fogTexture;
    _camera->SetEnabled(false);
  }
  engine::Destroy(blurMaterial);
  engine::Destroy(projecTexture);
  engine::Destroy(oldTexture);
}

engine::Ref<engine::RenderTexture> FogProjector::MakeCopyTarget() const {
  return engine::RenderTexture::Create(fogTexture->Width() * upsample, fogTexture->Height() * upsample);
}

bool FogProjector::DrawsIntoItsPictures() const { return _camera && upsample == 1; }

void FogProjector::UpdateFog() {
  _isStale = _fowActivate->Value;
  // Pictures are taken only while this is enabled, into the two that it makes then.
  if (!_camera || !IsActiveAndEnabled()) return;
  _camera->SetEnabled(_isStale);
  // Over the picture before the latest, which the new one replaces.
  if (DrawsIntoItsPictures()) _camera->target = oldTexture;
}

void FogProjector::TakePicture() {
  if (!IsActiveAndEnabled() || !std::exchange(_isStale, false)) return;
  if (DrawsIntoItsPictures()) {
    std::swap(projecTexture, oldTexture);
    engine::Material& material = *projector->material;
    material.SetTexture("_FogTex", projecTexture);
    material.SetTexture("_OldFogTex", oldTexture);
  } else {
    engine::Graphics::Blit(*projecTexture, *oldTexture);
    engine::Graphics::Blit(*fogTexture, *projecTexture);
  }
  ForgetClearCells();
  // The picture stays true until the view changes: drawn again meanwhile, it would cost as much as it does now.
  if (_camera) _camera->SetEnabled(false);
}

void FogProjector::ForgetClearCells() {
  projector->clearCells = {};
  _framesSincePicture = 0;
  _cellsToTake = true;
}

void FogProjector::OnUpdate() {
  // A picture in each frame of a walk would cost a read back in each; one that has lasted a whole frame is at rest.
  if (!_cellsToTake || ++_framesSincePicture < kFramesToRest) return;
  // While it cross-fades, the fog also looks at the picture before.
  if (projector->material->shader != _restingShader) return;
  _cellsToTake = false;
  projector->clearCells = ClearOf(engine::Graphics::Snapshot(*projecTexture));
}

engine::Routine FogProjector::Blend() {
  engine::Material& material = *projector->material;
  if (crossFadeShader) material.shader = crossFadeShader;
  ForgetClearCells();
  for (blend = 0.0f; blend < 1.0f;) {
    blend = std::min(blend + blendSpeed * engine::Time::Delta(), 1.0f);
    material.SetFloat("_Blend", blend);
    co_await engine::NextFrame{};
  }
  material.shader = _restingShader;
  ForgetClearCells();
}
