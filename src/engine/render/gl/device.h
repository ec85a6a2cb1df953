#pragma once

#include <array>
#include <list>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/render/frame/still_casters.h"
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
  DrawStatistics Statistics() const;
  bool Accepts(const Shader& shader) { return _painter.Accepts(shader); }

  void DrawFrame(RenderTexture& screen);
  void DrawCamera(const Camera& camera, RenderTexture& destination) { DrawCamera(camera, destination, nullptr); }
  /// A driver compiles a shader anew for each state that it is first drawn in, which can take several frames' time.
  /// This has it do so for the states of `materials` and of the defaults, and for the lit programs that would take in a
  /// projector of a material with a shader; and has the textures of the paths `pictures` read and copied to the device:
  /// one in each coming frame, while a game still loads.
  void PlanRehearsals(std::span<const Ref<Material>> materials, std::span<const std::string> pictures);
  void Blit(Texture& source, RenderTexture& destination, const Material* material);
  /// Paints the model's picture that `texture`, which may be null, is waiting for. Not for the middle of a pass.
  void PaintIfPending(Texture* texture);
  Bitmap Download(Texture& texture) { return _textures.Download(texture); }
  void ShowInWindow(RenderTexture& screen, const PixelRect& viewport);
  void Finish();

 private:
  struct Rehearsal {
    Ref<const Material> material;
    Ref<Texture> texture;
    bool fading = false;
    bool resolve = false;  ///< Of a small multisample target into a texture, in place of a draw.
    std::string picture;   ///< The path of a texture to put on the device, in place of a draw.
    bool shadows = false;  ///< A draw into the shadow map, whose pass no loading screen has.
  };

  /// Puts the cameras in order, without those that a later one would paint over. False when none clears the screen.
  bool ChooseCameras();
  /// `shown`, if given, bounds what is drawn of a camera without image effects: those would read the rest.
  void DrawCamera(const Camera& camera, RenderTexture& destination, const PixelRect* shown);
  void BindTarget(RenderTexture& texture);
  /// Binds and empties one of that size.
  const MultisampleTarget& BeginMultisampled(const Texture& destination, Color background) {
    return BeginMultisampled(destination.Width(), destination.Height(), background);
  }
  const MultisampleTarget& BeginMultisampled(int width, int height, Color background);
  /// Binds and empties the lower left corner of the smallest kept target that holds a picture of that size, or else
  /// a new one of its size, and leaves the scissor on round it. A model's picture is painted once, so that a target
  /// made for it would serve a single frame.
  const MultisampleTarget& BeginModelPicture(int width, int height);
  LitPass CastShadows(const Camera& camera, const View& view, int pixelHeight);
  void DrawScene(const Camera& camera, RenderTexture& destination, Texture* backdrop, const PixelRect* shown);
  void RehearseNext(const Texture& screen);
  void RehearseResolve();
  void PutOnDevice(const std::string& picture);
  RenderTexture& Scratch(size_t index, const Texture& like);

  TextureCache _textures;
  Painter _painter{_textures};
  std::optional<ShadowMap> _shadowMap;
  StillCasters _stillCasters;
  std::list<MultisampleTarget> _multisampleTargets;  ///< The last used first.
  int _frame = 0;                                    ///< Counts those that drew a camera.
  std::array<Ref<RenderTexture>, 2> _scratch;        ///< Image effects pass the picture between these.
  InterfaceLists _interface;
  std::vector<Rehearsal> _rehearsals;

  /// Kept between frames for their memory.
  RenderQueue _queue, _shadowQueue, _pictureQueue;
  std::vector<Camera*> _cameras;
  std::vector<Projector*> _projectors;
  std::vector<Ref<ImageEffect>> _effects;
};

}  // namespace engine::gl
