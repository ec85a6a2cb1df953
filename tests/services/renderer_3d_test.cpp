/*
 * Drives the 3D renderer controller through a real engine and checks what reaches a RawImage:
 * pixels, texture sizes, object positions and lifetimes. Each test starts from one box template,
 * one controller and one image that `SetUp` makes afresh. Requests go to the controller, and the
 * effects are read from the image's texture, the renderer or the render camera. Where a change
 * takes effect during a frame, frames run before the check.
 */
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/ui/raw_image.h"
#include "services/renderer_3d/renderer_3d_controller.h"
#include "services/services_test.h"

namespace {

using namespace Corvana::Tools::UI;

class Renderer3DTest : public ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    // The asset has to be on disk before the load that follows, and it is loaded by its name
    // without the extension.
    WriteAsset("box.yaml", "Shape: {size: 2, color: '#ff0000', glow: 1}");
    box = engine::Resources::Load<engine::Template>("box");
    controller = Renderer3DController::GetOrCreate3DRenderer("Stage", true, false, false);
    image = Spawn("{rect: {size: 100, position: [100, 100]}, RawImage: }")->GetComponent<engine::RawImage>();
  }

  engine::Ref<engine::Template> box;
  engine::Ref<Renderer3DController> controller;
  engine::Ref<engine::RawImage> image;
};

TEST_F(Renderer3DTest, TheObjectIsRenderedOverATransparentBackground) {
  engine::Graphics::OpenOffscreen();
  controller->StartRendering(box, {64, 64}, image);
  RunFrames();
  const engine::Bitmap picture = engine::Graphics::Snapshot(*image->GetTexture());
  // The middle of the 64 by 64 picture lies on the red box and is opaque, while pixel (2, 2) lies
  // beside it and keeps an alpha of 0.
  EXPECT_GT(picture.At(32, 32).r, 200);
  EXPECT_LT(picture.At(32, 32).g, 50);
  EXPECT_EQ(picture.At(32, 32).a, 255);
  EXPECT_EQ(picture.At(2, 2).a, 0);
}

TEST_F(Renderer3DTest, ATextureGrowsOnlyWhenItHasTooFewPixelsAndItsDisplaysFollow) {
  controller->StartRendering("a", box, {300, 200}, image);
  const auto first = image->GetTexture();
  EXPECT_EQ(first->Width(), 512);
  // 400 by 400 fits in the texture 512 wide, so it stays. 600 does not fit, so one 1024 wide
  // replaces it, the image follows without another `StartRendering`, and the reference to the old
  // one turns empty.
  controller->GetOrCreateRendererFor("a", box, {400, 400});
  EXPECT_EQ(image->GetTexture(), first);
  controller->GetOrCreateRendererFor("a", box, {600, 500});
  RunFrames();
  EXPECT_EQ(image->GetTexture()->Width(), 1024);
  EXPECT_FALSE(first);
}

TEST_F(Renderer3DTest, ObjectsLineUpInTheirControllersRowAndAreReusedByTemplateAndSettings) {
  const auto first = controller->GetOrCreateRendererFor(box, {8, 8});
  EXPECT_EQ(controller->GetOrCreateRendererFor(box, {8, 8}), first);
  // Camera settings of its own make this a different request, so a second object appears, 50 units
  // further along x.
  const auto second = controller->GetOrCreateRendererFor(box, {8, 8}, std::make_shared<CameraSettings>());
  EXPECT_THAT(first->GetPosition(), IsNear(engine::Vec3(250, 300, -210)));
  EXPECT_THAT(second->GetPosition(), IsNear(engine::Vec3(300, 300, -210)));
  EXPECT_FALSE(controller->GetOrCreateRendererFor(first->id, box, {8, 8}, true, nullptr));
  EXPECT_FALSE(controller->GetOrCreateRendererFor("b", nullptr, {8, 8}));
}

TEST_F(Renderer3DTest, LosingItsLastDisplayDisablesOrDestroysARendererAFrameLater) {
  controller->StartRendering("a", box, {8, 8}, image);
  const auto renderer = controller->GetRenderer("a");
  controller->StopRendering("a", image);
  // Stopping changes nothing at once. The renderer is switched off in the frames that follow.
  EXPECT_TRUE(renderer->enabled);
  RunFrames(2);
  EXPECT_FALSE(renderer->enabled || renderer->renderTexture || controller->renderCamera().Owner().ActiveSelf());

  // No template is given here: the disabled renderer is still known as "a" and gets a texture
  // again.
  controller->StartRendering("a", image);
  EXPECT_TRUE(image->GetTexture());
  controller->DestroyNonrenderedObjects = true;
  controller->StopRendering("a", image);
  RunFrames(2);
  EXPECT_FALSE(renderer->rootObject() || controller->GetRenderer("a"));
}

TEST_F(Renderer3DTest, ARendererWhoseDisplaysAreOffScreenCanBeSkipped) {
  controller->CheckIfRawImageIsVisibleOnScreen = true;
  controller->StartRendering(box, {8, 8}, image);
  EXPECT_EQ(controller->GetActiveRenderers().size(), 1u);
  // The image is 100 wide, so at x = -500 it is wholly off the screen, and the count drops without
  // a frame in between.
  image->GetRect().SetAnchoredPosition({-500, 100});
  EXPECT_EQ(controller->GetActiveRenderers().size(), 0u);
}

TEST_F(Renderer3DTest, ClearingReleasesObjectsAndTextures) {
  const auto object = controller->GetRenderer(controller->StartRenderingWithID(box, {8, 8}, image))->rootObject();
  RunFrames();
  controller->ClearAll();
  RunFrames();
  EXPECT_FALSE(object || image->GetTexture());
  EXPECT_EQ(controller->renderCamera().target->Width(), 1);
}

}  // namespace
