#pragma once

#include "engine/base/event.h"
#include "engine/render/bitmap.h"

namespace engine {

class Camera;
class InterfaceLists;
class Material;
class RenderTexture;
class Shader;
class Texture;
class Window;

/// What drawing one frame took.
struct DrawStatistics {
  int drawCalls = 0;
  int triangles = 0;     ///< Those of shadows included.
  int targetsMade = 0;   ///< Multisample targets made anew, which the frame that needs one pays for.
  int texturesMade = 0;  ///< Textures first copied to the device, decoded from their files where they have them.
};

/// The door to the graphics device. A game without a screen never opens one, and everything here but `DrawFrame` still
/// works: plain copies and reads are done in memory.
namespace Graphics {

/// Stretches `source` over `destination`, through `material` if there is a device to run it, as its "_MainTex".
void Blit(Texture& source, RenderTexture& destination, const Material* material = nullptr);
/// The pixels of any texture, readable or not.
Bitmap Snapshot(Texture& texture);

/// The render texture that `ReadPixels` reads; empty for the screen. Nothing else changes or uses it.
Ref<RenderTexture> ActiveTarget();
void SetActiveTarget(Ref<RenderTexture> target);
/// Throws `ArgumentError` when `area` reaches outside the active target.
Bitmap ReadPixels(const PixelRect& area);

/// Raised at the start of each frame that is drawn, for the interface to fill the emptied lists.
Event<InterfaceLists&>& OnDrawInterface();

/// Opens the device in a window that closes with the engine. Throws `Error` when there is no display or no GL.
Window& OpenWindow(const std::string& title, const Bitmap& icon);
/// Opens it with no need of a display, unless it is open. Throws `Error` when there is no GL.
void OpenOffscreen();
/// Compiles the shaders of every material in "materials", one a frame from the next, as a window does on opening: then
/// no frame of the game waits for one. The pictures in "textures", which materials take in play, are read and put on
/// the device the same way, so that the frame that first shows one does not decode it. Needs a device.
void RehearseMaterials();
/// Whether each frame of the engine draws itself. Needs a device.
void SetDrawing(bool drawing);
/// Draws the cameras and the interface as they stand, into `ScreenPicture`. Needs a device.
void DrawFrame();
/// Of the last frame that was drawn.
RenderTexture& ScreenPicture();
DrawStatistics Statistics();
/// Shows that frame in the window.
void Present();
/// Waits until the device has done all that it was told.
void Finish();

/// What `Camera::Render` and `Shader::IsSupported` come down to.
void Render(Camera& camera);
bool Accepts(const Shader& shader);

}  // namespace Graphics
}  // namespace engine
