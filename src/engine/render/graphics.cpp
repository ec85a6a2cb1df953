/*
 * Keeps the window, the device and the screen's picture in one global state and hands drawing over
 * to the device. A frame empties the interface lists, lets the handlers fill them, fits the screen
 * picture to the screen and has the device draw into it; `Present` then shows that picture. Copies
 * and reads work on pixels in memory unless the texture's picture is on the device or a material
 * has to run.
 */
#include "engine/render/graphics.h"

#include "engine/assets/resources.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/gl/device.h"
#include "engine/render/screen.h"
#include "engine/runtime/system.h"

namespace engine::Graphics {
namespace {

struct GraphicsState final : System {
  void OnDraw() override {
    if (drawing) DrawFrame();
  }

  std::unique_ptr<Window> window;  ///< Declared before the device, which needs its context to the last.
  std::unique_ptr<gl::Device> device;
  Ref<RenderTexture> screen;
  Ref<RenderTexture> activeTarget;
  Event<InterfaceLists&> onDrawInterface;
  bool drawing = false;
};

GraphicsState& State() { return Global<GraphicsState>(); }

// For calls that mean nothing without a device. Those that can do without one test
// `State().device` themselves.
gl::Device& OpenDevice() {
  if (!State().device) throw InvalidOperationError("There is no graphics device");
  return *State().device;
}

}  // namespace

void Blit(Texture& source, RenderTexture& destination, const Material* material) {
  if (&source == &destination) throw ArgumentError("A texture cannot be drawn into itself");
  // Comes before the look at where the pixels are, so that a painting still pending is counted in.
  if (State().device) State().device->PaintIfPending(&source);
  const Bitmap& stored = Texture::Storage::Of(source);
  // A picture on the device has to be copied there. Without a device the material is ignored and
  // the stored pixels are merely scaled.
  if (State().device && (material || Texture::Storage::IsOnDevice(source))) {
    State().device->Blit(source, destination, material);
  } else if (stored.pixels.empty()) {
    destination.Reset(destination.Width(), destination.Height());
  } else {
    destination.SetPixels(stored.Scaled(destination.Width(), destination.Height()));
  }
}

Bitmap Snapshot(Texture& texture) {
  if (State().device) State().device->PaintIfPending(&texture);
  if (Texture::Storage::IsOnDevice(texture)) return OpenDevice().Download(texture);
  const Bitmap& stored = Texture::Storage::Of(texture);
  // A texture may have a size but no stored pixels; it reads as transparent, so the caller gets a
  // bitmap of the full size either way.
  return stored.pixels.empty() ? Bitmap(stored.width, stored.height, ToColor32(kClear)) : stored;
}

Ref<RenderTexture> ActiveTarget() { return State().activeTarget; }
void SetActiveTarget(Ref<RenderTexture> target) { State().activeTarget = target; }

Bitmap ReadPixels(const PixelRect& area) {
  // The whole picture is fetched before it is cropped, so a small area costs as much to download
  // as a large one.
  return Snapshot(ActiveTarget() ? *ActiveTarget() : ScreenPicture()).Cropped(area);
}

Event<InterfaceLists&>& OnDrawInterface() { return State().onDrawInterface; }

Window& OpenWindow(const std::string& title, const Bitmap& icon) {
  // A device opened by `OpenOffscreen` counts too, so a window cannot follow it.
  if (State().device) throw InvalidOperationError("The graphics device is open already");
  State().window = std::make_unique<Window>(title, icon);
  State().device = std::make_unique<gl::Device>();
  RehearseMaterials();
  return *State().window;
}

void OpenOffscreen() {
  if (State().device) return;
  State().window = std::make_unique<Window>();
  State().device = std::make_unique<gl::Device>();
}

void RehearseMaterials() {
  std::vector<Ref<Material>> materials;
  for (const std::string& path : Resources::List("materials"))
    if (const Ref<Material> material = Resources::Load<Material>(path)) materials.push_back(material);
  OpenDevice().PlanRehearsals(materials, Resources::List("textures"));
}

void SetDrawing(bool drawing) { State().drawing = drawing; }

void DrawFrame() {
  gl::Device& device = OpenDevice();
  device.Interface().Clear();
  // The lists are emptied beforehand because handlers add to these same lists, and the last
  // frame's content would otherwise stay.
  RunGuarded({}, [&] { State().onDrawInterface.Raise(device.Interface()); });
  RenderTexture& screen = ScreenPicture();
  // Checked at each drawn frame, after the handlers, so a new screen size takes effect here and an
  // unchanged one costs no reset.
  if (screen.Size() != Screen::Size()) screen.Reset(Screen::Width(), Screen::Height());
  device.DrawFrame(screen);
}

RenderTexture& ScreenPicture() {
  if (!State().screen) State().screen = RenderTexture::Create(Screen::Width(), Screen::Height(), "Screen");
  return *State().screen;
}

DrawStatistics Statistics() { return OpenDevice().Statistics(); }

void Present() {
  // Asking for the device first also covers the window pointer used below, since both ways of
  // opening make the window before the device.
  gl::Device& device = OpenDevice();
  device.ShowInWindow(ScreenPicture(), State().window->Viewport());
  State().window->Present();
}

void Finish() { OpenDevice().Finish(); }

void Render(Camera& camera) {
  if (State().device && camera.target) State().device->DrawCamera(camera, *camera.target);
}

// Without a device there is nothing to compile for, and every shader counts as accepted.
bool Accepts(const Shader& shader) { return !State().device || State().device->Accepts(shader); }

}  // namespace engine::Graphics
