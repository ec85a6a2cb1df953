#include <cstdlib>

#include "engine/render/bitmap.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/render_texture.h"
#include "run_test.h"

namespace {

/// A picture of the next frame, with what it cost.
struct Drawn {
  engine::Bitmap picture;
  int triangles = 0;
};

/// Pixels of which some channel differs by more than a step of filtering.
int DifferentPixels(const engine::Bitmap& a, const engine::Bitmap& b) {
  constexpr int kStep = 8;
  int different = 0;
  for (size_t i = 0; i < a.pixels.size(); ++i) {
    const engine::Color32 x = a.pixels[i], y = b.pixels[i];
    if (std::abs(x.r - y.r) > kStep || std::abs(x.g - y.g) > kStep || std::abs(x.b - y.b) > kStep) ++different;
  }
  return different;
}

}  // namespace

// Behind the shut landing lies the floor on which the run starts, whole. The renderer shades whatever it is given,
// hidden or not, so the home page leaves it out: the same picture, for far fewer triangles.
TEST_F(RunTest, TheHomePageDrawsNothingPastTheShutLandingAndTheRunSeesItAll) {
  const auto drawFrame = [&] {
    Do("draw 1");
    return Drawn{engine::Graphics::Snapshot(engine::Graphics::ScreenPicture()),
                 engine::Graphics::Statistics().triangles};
  };
  BeginAt(1, 2);
  drawFrame();
  const Drawn home = drawFrame();
  const float homeReach = engine::Camera::Main()->farPlane;

  StartRun();
  const float runReach = engine::Camera::Main()->farPlane;
  EXPECT_GT(runReach, homeReach) << "the run sees its whole floor";
  // Home again after a loss, and off again.
  Controller()->ResetGame();
  WaitFor(HUD_STATUS::HOME);
  drawFrame();
  EXPECT_FLOAT_EQ(engine::Camera::Main()->farPlane, homeReach);
  StartRun();
  EXPECT_FLOAT_EQ(engine::Camera::Main()->farPlane, runReach);

  // The same frame again, as the home page would draw it without being cut short.
  Restart();
  BeginAt(1, 2);
  drawFrame();
  engine::Camera::Main()->farPlane = runReach;
  const Drawn whole = drawFrame();
  ASSERT_EQ(home.picture.pixels.size(), whole.picture.pixels.size());
  EXPECT_LT(DifferentPixels(home.picture, whole.picture), static_cast<int>(home.picture.pixels.size() / 2000))
      << "the home page looks the same";
  EXPECT_LT(home.triangles * 3, whole.triangles * 2) << home.triangles << " triangles against " << whole.triangles;
}
