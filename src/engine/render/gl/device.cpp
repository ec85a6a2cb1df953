#include "engine/render/gl/device.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/assets/resources.h"
#include "engine/base/errors.h"
#include "engine/render/camera.h"
#include "engine/render/frame/disc_textures.h"
#include "engine/render/frame/shadow_view.h"
#include "engine/render/image_effect.h"
#include "engine/render/model_picture.h"
#include "engine/render/projector.h"

namespace engine::gl {
namespace {

constexpr int kShadowMapSize = 1024;
constexpr int kTallPicture = 1400;  ///< Pixels. From here on the shadow map is twice as fine.
constexpr size_t kMultisampleTargetsKept = 4;
/// A target unused for this many frames that drew a camera is let go: those of models' pictures serve once, and the
/// screen's one is large.
constexpr int kFramesToKeepATarget = 120;
constexpr Color kBarColor{0.055f, 0.067f, 0.125f};

/// Hands the free pages inside the heap back to the system. A target is let go a while after a scene has changed, when
/// the scene before and the driver's work for it have left much of the heap free but kept.
void ReturnFreedMemory() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

void ClearTo(Color color, GLbitfield buffers) {
  glDepthMask(GL_TRUE);
  const Color premultiplied = color.Premultiplied();
  glClearColor(premultiplied.r, premultiplied.g, premultiplied.b, premultiplied.a);
  glClear(buffers);
}

}  // namespace

Device::Device() { _shadowMap.emplace(kShadowMapSize); }

void Device::DrawFrame(RenderTexture& screen) {
  if (!_rehearsals.empty()) {
    RehearseNext(screen);
  } else if (_painter.HasFoldToPrepare()) {
    BeginMultisampled(screen, kBlack);
    _painter.PrepareFold(View(Mat4(1), Mat4(1), screen.Height()));
  }
  _painter.statistics = {};
  _textures.made = 0;
  _textures.Sweep();
  for (const DrawList::Batch& batch : _interface.Overlay().Batches()) PaintIfPending(batch.texture.Get());
  for (const auto& [layer, list] : _interface.WorldLists())
    for (const DrawList::Batch& batch : list.Batches()) PaintIfPending(batch.texture.Get());

  if (!ChooseCameras()) {
    BindTarget(screen);
    ClearTo(kBlack, GL_COLOR_BUFFER_BIT);
  }
  // What the overlay hides entirely, the screen's cameras need not draw: at home its board covers nearly half the
  // screen.
  const PixelRect shown = _interface.ShownRows(screen.Width(), screen.Height());
  for (const Camera* camera : _cameras) {
    if (camera->target) {
      DrawCamera(*camera, *camera->target);
    } else {
      DrawCamera(*camera, screen, &shown);
    }
    RunGuarded(RefBase(camera), [&] { camera->OnDrawn.Raise(); });
  }

  BindTarget(screen);
  _painter.DrawOverlay(_interface.Overlay(), screen.Size());
  // A loading screen without cameras keeps the targets that the scene after it will need at once.
  if (!_cameras.empty()) ++_frame;
  const size_t released = std::erase_if(_multisampleTargets, [&](const MultisampleTarget& target) {
    return _frame - target.lastFrame > kFramesToKeepATarget;
  });
  if (released > 0) ReturnFreedMemory();
}

DrawStatistics Device::Statistics() const {
  DrawStatistics statistics = _painter.statistics;
  statistics.texturesMade = _textures.made;
  return statistics;
}

bool Device::ChooseCameras() {
  _cameras = Camera::AllEnabled();
  std::sort(_cameras.begin(), _cameras.end(), [](const Camera* a, const Camera* b) {
    return std::pair(!a->target, a->order) < std::pair(!b->target, b->order);
  });
  const auto onScreen = [](const Camera* camera) { return !camera->target; };
  const auto clearsScreen = [](const Camera* camera) { return !camera->target && camera->clear; };
  const auto lastClearing = std::find_if(_cameras.rbegin(), _cameras.rend(), clearsScreen);
  if (lastClearing == _cameras.rend()) return false;
  _cameras.erase(std::find_if(_cameras.begin(), _cameras.end(), onScreen), std::prev(lastClearing.base()));
  return true;
}

void Device::DrawCamera(const Camera& camera, RenderTexture& destination, const PixelRect* shown) {
  _effects.clear();
  for (const auto& component : camera.Owner().Components())
    if (auto* effect = dynamic_cast<ImageEffect*>(component.get()); effect && effect->IsActiveAndEnabled())
      _effects.push_back(effect);

  // Stage 0 is the bare scene, and each effect makes the next; the last is the destination.
  const auto stage = [&](size_t index) -> RenderTexture& {
    return index == _effects.size() ? destination : Scratch(index % _scratch.size(), destination);
  };
  DrawScene(camera, stage(0), camera.clear ? nullptr : &destination, _effects.empty() ? shown : nullptr);
  for (size_t i = 0; i < _effects.size(); ++i)
    RunGuarded(_effects[i], [&] { _effects[i]->OnRenderImage(stage(i), stage(i + 1)); });
}

void Device::DrawScene(const Camera& camera, RenderTexture& destination, Texture* backdrop, const PixelRect* shown) {
  const View view = camera.GetView();
  const Shader* replacement = camera.replacementShader.Get();
  _projectors.clear();
  for (Projector* projector : Projector::AllEnabled())
    if (!replacement && projector->material && camera.cullingMask.Contains(projector->Owner().Layer()))
      _projectors.push_back(projector);
  // Only a lone projector is folded into the solids' shaders, and so only its clear cells spare them.
  _queue.Build(Renderer::AllEnabled(), camera.cullingMask, view, _projectors.size() == 1 ? _projectors[0] : nullptr);
  for (const RenderQueue::Batch& batch : _queue.Batches()) PaintIfPending(batch.state.texture);
  const LitPass pass = CastShadows(camera, view, destination.Height());

  // The clear, the drawing and the resolve all keep within the scissor, which spares the samples of the other rows.
  const bool cut = shown && *shown != PixelRect{0, 0, destination.Width(), destination.Height()};
  if (cut) {
    glScissor(shown->x, shown->y, shown->width, shown->height);
    glEnable(GL_SCISSOR_TEST);
  }
  const MultisampleTarget& target = BeginMultisampled(destination, camera.background);
  if (backdrop) _painter.Fill(*backdrop, nullptr);
  _painter.DrawScene(_queue, view, pass, replacement, _projectors);
  for (const auto& [layer, list] : _interface.WorldLists())
    if (camera.cullingMask.Contains(layer)) _painter.DrawInWorld(list, view);
  target.Resolve(_textures.FramebufferOf(destination));
  if (cut) glDisable(GL_SCISSOR_TEST);
  _textures.FinishDrawing(destination);
}

LitPass Device::CastShadows(const Camera& camera, const View& view, int pixelHeight) {
  LitPass pass{Sun::CurrentLighting()};
  const Lighting& lighting = pass.lighting;
  if (!camera.shadows || camera.replacementShader || lighting.shadowDistance <= 0 || _queue.Receivers().IsEmpty())
    return pass;
  if (pixelHeight >= kTallPicture && _shadowMap->Size() == kShadowMapSize) {
    _shadowMap.emplace(2 * kShadowMapSize);
    _stillCasters.Forget();
  }
  pass.shadowMapSize = _shadowMap->Size();
  pass.shadowView =
      FitShadowView(view, _queue.Receivers(), lighting.direction, lighting.shadowDistance, pass.shadowMapSize);
  if (!pass.shadowView) return pass;
  _shadowQueue.Build(Renderer::AllEnabled(), camera.cullingMask, *pass.shadowView);
  const StillCasters::Plan& plan =
      _stillCasters.Next(_shadowQueue, pass.shadowView->WorldToClip(), _shadowMap->CanKeepStill());
  if (plan.drawAll) {
    _shadowMap->Begin();
    _painter.DrawDepth(_shadowQueue, *pass.shadowView);
  } else {
    _painter.SendDepth(_shadowQueue);
    if (plan.remake) {
      _shadowMap->BeginStill();
      _painter.DrawDepth(plan.still, *pass.shadowView);
      _shadowMap->End();
    }
    _shadowMap->Begin(true);
    _painter.DrawDepth(plan.moving, *pass.shadowView);
  }
  _shadowMap->End();
  return pass;
}

void Device::PaintIfPending(Texture* texture) {
  auto* destination = dynamic_cast<RenderTexture*>(texture);
  if (!destination || !destination->pendingPicture) return;
  const ModelPicture& picture = *std::exchange(destination->pendingPicture, {});
  const std::vector<Renderer*> renderers = picture.Renderers();
  const View view = picture.Frame(renderers);
  _pictureQueue.Build(renderers, LayerMask::All(), view);
  const int width = destination->Width(), height = destination->Height();
  const MultisampleTarget& target = BeginModelPicture(width, height);
  _painter.DrawScene(_pictureQueue, view, {ModelPicture::StudioLight(view)}, nullptr, {});
  target.ResolveCorner(_textures.FramebufferOf(*destination), width, height);
  glDisable(GL_SCISSOR_TEST);
  _textures.FinishDrawing(*destination);
}

void Device::PlanRehearsals(std::span<const Ref<Material>> materials, std::span<const std::string> pictures) {
  // Taken from the back, one a frame. The shadow map's pass, a long compile, comes after the pictures: early in its
  // fill a loading screen paints pictures of its own, and a frame that did both a long rehearsal and those was its
  // longest.
  _rehearsals.push_back({.shadows = true});
  for (const std::string& picture : pictures) _rehearsals.push_back({.picture = picture});
  // How a texture is sampled is part of the state: these stand for the interface's atlas and for floors and walls.
  const Ref<Texture> atlas = Texture::Create(4, 4), tiles = Texture::Create(4, 4);
  tiles->SetRepeats(true);
  tiles->SetMipmaps(true);
  const Material *lit = &Material::DefaultLit(), *transparent = &Material::DefaultTransparent();
  _rehearsals.push_back({.resolve = true});
  for (const Ref<Material>& material : materials) {
    _rehearsals.push_back({material, material->texture});
    if (material->blend == Blend::Additive) _rehearsals.push_back({material, SoftDisc()});
    // One with a shader of its own may be a projector's, as the fog's is; otherwise the first frame that shows the
    // projector waits for two programs, which here took 20 to 30 ms.
    if (material->shader) _painter.PlanFold(*material);
  }
  _rehearsals.insert(
      _rehearsals.end(),
      {{lit, {}, true}, {transparent, atlas}, {transparent, HardDisc()}, {transparent}, {lit, tiles}, {lit}});
}

void Device::RehearseNext(const Texture& screen) {
  const auto [material, texture, fading, resolve, picture, shadows] = _rehearsals.back();
  _rehearsals.pop_back();
  if (resolve) RehearseResolve();
  if (shadows) {
    // Otherwise the first frame that casts shadows waits for the driver to compile this pass for its state.
    _shadowMap->Begin();
    _painter.RehearseDepth(View(Mat4(1), Mat4(1), _shadowMap->Size()));
    _shadowMap->End();
  }
  if (!picture.empty()) PutOnDevice(picture);
  if (!material) return;
  BeginMultisampled(screen, kBlack);
  _painter.Rehearse({material.Get(), texture.Get(), false, fading}, View(Mat4(1), Mat4(1), screen.Height()));
}

void Device::RehearseResolve() {
  // The first resolve into a camera's texture took 35 to 50 ms, although resolving into the screen's had not; one of
  // this size spares it, at any size of texture.
  constexpr int kSide = 16;
  const Ref<RenderTexture> texture = RenderTexture::Create(kSide, kSide);
  const MultisampleTarget target(kSide, kSide);
  target.Bind();
  ClearTo(kBlack, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  target.Resolve(_textures.FramebufferOf(*texture));
  Destroy(texture);
}

void Device::PutOnDevice(const std::string& picture) {
  // A broken file is left for the load that needs it to report.
  Ref<Texture> texture;
  try {
    texture = Resources::Load<Texture>(picture);
  } catch (const DataError&) {
    return;
  }
  // Decoded, converted and reduced to its smaller levels now rather than in the frame that first shows it.
  if (texture) _textures.Bind(texture.Get());
}

void Device::Blit(Texture& source, RenderTexture& destination, const Material* material) {
  BindTarget(destination);
  _painter.Fill(source, material);
  _textures.FinishDrawing(destination);
}

void Device::ShowInWindow(RenderTexture& screen, const PixelRect& viewport) {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  ClearTo(kBarColor, GL_COLOR_BUFFER_BIT);
  glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
  _painter.Fill(screen, nullptr);
}

void Device::Finish() { glFinish(); }

void Device::BindTarget(RenderTexture& texture) {
  glBindFramebuffer(GL_FRAMEBUFFER, _textures.FramebufferOf(texture));
  glViewport(0, 0, texture.Width(), texture.Height());
}

const MultisampleTarget& Device::BeginMultisampled(int width, int height, Color background) {
  auto& targets = _multisampleTargets;
  const auto found =
      std::find_if(targets.begin(), targets.end(), [&](const auto& target) { return target.Is(width, height); });
  if (found != targets.end()) {
    targets.splice(targets.begin(), targets, found);
  } else {
    if (targets.size() == kMultisampleTargetsKept) targets.pop_back();
    targets.emplace_front(width, height);
    ++_painter.statistics.targetsMade;
  }
  MultisampleTarget& target = targets.front();
  target.BeginPicture();
  target.lastFrame = _frame;
  target.ClearColor(background);
  return target;
}

const MultisampleTarget& Device::BeginModelPicture(int width, int height) {
  auto& targets = _multisampleTargets;
  auto chosen = targets.end();
  for (auto target = targets.begin(); target != targets.end(); ++target)
    if (target->Holds(width, height) && (chosen == targets.end() || target->Area() < chosen->Area())) chosen = target;
  if (chosen == targets.end()) {
    BeginMultisampled(width, height, kClear);
  } else {
    targets.splice(targets.begin(), targets, chosen);
    targets.front().BeginPicture();
    targets.front().lastFrame = _frame;
  }
  MultisampleTarget& target = targets.front();
  target.BindCorner(width, height);
  glScissor(0, 0, width, height);
  glEnable(GL_SCISSOR_TEST);
  if (chosen != targets.end()) target.ClearColor(kClear);
  return target;
}

RenderTexture& Device::Scratch(size_t index, const Texture& like) {
  Ref<RenderTexture>& scratch = _scratch[index];
  if (!scratch) scratch = RenderTexture::Create(like.Width(), like.Height());
  if (scratch->Size() != like.Size()) scratch->Reset(like.Width(), like.Height());
  return *scratch;
}

}  // namespace engine::gl
