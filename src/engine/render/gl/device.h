#pragma once

#include <array>
#include <list>
#include <optional>

#include "engine/render/gl/painter.h"
#include "engine/render/gl/targets.h"
#include "engine/render/render_texture.h"

namespace engine {
class Camera;
class ImageEffect;
}  // namespace engine

namespace engine::gl {

/// The back end: the order of a frame's passes, and the targets between them. Its GL context must be current.
class Device {
 public:
  Device();

  InterfaceLists& Interface() { return _interface; }
  DrawStatistics Statistics() const { return _painter.statistics; }
  bool Accepts(const Shader& shader) { return _painter.Accepts(shader); }

  void DrawFrame(RenderTexture& screen);
  void DrawCamera(const Camera& camera, RenderTexture& destination);
  void Blit(Texture& source, RenderTexture& destination, const Material* material);
  /// Paints the model's picture that `texture`, which may be null, is waiting for. Not for the middle of a pass.
  void PaintIfPending(Texture* texture);
  Bitmap Download(Texture& texture) { return _textures.Download(texture); }
  void ShowInWindow(RenderTexture& screen, const PixelRect& viewport);
  void Finish();

 private:
  void BindTarget(RenderTexture& texture);
  /// Binds and empties one of that size.
  const MultisampleTarget& BeginMultisampled(const Texture& destination, Color background);
  LitPass CastShadows(const Camera& camera, const View& view, int pixelHeight);
  void DrawScene(const Camera& camera, RenderTexture& destination, Texture* backdrop);
  RenderTexture& Scratch(size_t index, const Texture& like);

  TextureCache _textures;
  Painter _painter{_textures};
  std::optional<ShadowMap> _shadowMap;
  std::list<MultisampleTarget> _multisampleTargets;  ///< The last used first.
  std::array<Ref<RenderTexture>, 2> _scratch;        ///< Image effects pass the picture between these.
  InterfaceLists _interface;

  /// Kept between frames for their memory.
  RenderQueue _queue, _shadowQueue, _pictureQueue;
  std::vector<Camera*> _cameras;
  std::vector<Projector*> _projectors;
  std::vector<Ref<ImageEffect>> _effects;
};

}  // namespace engine::gl
