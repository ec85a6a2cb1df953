#include "../framework_test.h"
#include "engine/render/graphics.h"
#include "engine/render/screen.h"
#include "framework/core/extensions/color_extensions.h"
#include "framework/core/extensions/effects/deform.h"
#include "framework/core/extensions/effects/directional_blur.h"
#include "framework/core/extensions/effects/dissolve.h"
#include "framework/core/extensions/image_extensions.h"
#include "framework/core/json/json_extensions.h"
#include "framework/core/tools/value_extension.h"

namespace Corvana::Tools::Extensions {
namespace {

using namespace ImageExtensions;
using engine::Color32;
using engine::Ref;
using engine::Texture;
using engine::Vec2;

constexpr Color32 kBottom{200, 100, 50, 255};
constexpr Color32 kTop{0, 0, 255, 255};

class ImageTest : public FrameworkTest {
 protected:
  static Ref<Texture> TwoBands(int width, int height) {
    engine::Bitmap bitmap(width, height, kTop);
    std::fill_n(bitmap.pixels.begin(), width * (height / 2), kBottom);
    return Texture::Create(std::move(bitmap));
  }

  /// The picture after one pass of the effect.
  static std::vector<Color32> Pass(Ref<MaterialEffect> effect, Ref<Texture> source) {
    const auto target = engine::RenderTexture::Create(source->Width(), source->Height());
    effect->OnRenderImage(*source, *target);
    return GetTexture2D(target)->Pixels().pixels;
  }
};

TEST_F(ImageTest, RescalingKeepsTheAspectAndThePicture) {
  EXPECT_EQ(Rescale(TwoBands(100, 50), 30, 30, RESCALE_MODE::COVER)->Size(), Vec2(60, 30));
  EXPECT_EQ(Rescale(TwoBands(41, 41), 1, 1)->Size(), Vec2(1, 1));
  const auto fitted = Rescale(TwoBands(100, 33), 50, 50);
  EXPECT_EQ(fitted->Size(), Vec2(50, 16));
  EXPECT_EQ(fitted->Pixels().At(10, 1), kBottom);
  EXPECT_EQ(fitted->Pixels().At(10, 14), kTop);
}

TEST_F(ImageTest, ASpriteAsWideAsItsAtlasIsStillCutOut) {
  const auto atlas = TwoBands(4, 4);
  const auto upper = engine::Sprite::Create(atlas, {0, 2, 4, 2});
  EXPECT_TRUE(GetSpecificTexture(engine::Sprite::Create(atlas)) == atlas);
  EXPECT_EQ(GetSpecificTexture(upper)->Pixels().pixels, std::vector(8, kTop));

  atlas->SetReadable(false);
  EXPECT_FALSE(GetSpecificTexture(upper));
  atlas->SetFormat("PVRTC_RGBA4");
  atlas->SetName("atlas");
  EXPECT_EQ(GetSpecificTexture(upper)->Pixels().pixels, std::vector(8, kTop));
  EXPECT_FALSE(GetSpecificTexture(upper, false));
  EXPECT_TRUE(Logged("Sprite's texture 'atlas' is compressed!"));
}

TEST_F(ImageTest, APictureSurvivesPngAndJson) {
  const auto texture = TwoBands(3, 2);
  EXPECT_EQ(LoadTexture(GetBytes(texture))->Pixels().pixels, texture->Pixels().pixels);
  EXPECT_EQ(LoadTexture("not a picture")->Size(), Vec2(2, 2));

  const auto json = JSONExtensions::ConvertToJSON(*texture);
  EXPECT_THAT(json->ToString(), testing::StartsWith(R"({"width":3,"height":2,"texture":"iVBOR)"));
  json->Set("width", 2'000'000'000);
  EXPECT_EQ(JSONExtensions::ConvertToTexture2D(json)->Pixels().pixels, texture->Pixels().pixels);
  json->Set("texture", "AAAA");
  EXPECT_FALSE(JSONExtensions::ConvertToTexture2D(json));
}

TEST_F(ImageTest, TintingKeepsTheAlpha) {
  EXPECT_EQ(Colorize(TwoBands(1, 2), {1, 0.5f, 0, 0})->Pixels().At(0, 0), (Color32{200, 50, 0, 255}));
}

TEST(TextColors, ComeFromTheHashOfTheCodeUnits) {
  EXPECT_EQ(ColorExtensions::GetHashCode("abc"), 96354);
  EXPECT_EQ(ColorExtensions::GetHashCode("😀"), 0xD83D * 31 + 0xDE00);
  EXPECT_THAT(ColorExtensions::GetUniqueColor("").ToVec4(), IsNear(engine::Vec4(1, 0.4f, 0.4f, 1)));
  // Its hash is the smallest integer, which is half way round the hues.
  EXPECT_THAT(ColorExtensions::GetUniqueColor("polygenelubricants", 1).ToVec4(), IsNear(engine::Vec4(0, 1, 1, 1)));
}

TEST_F(ImageTest, TheDissolveMaskFollowsTheCamera) {
  const auto effect =
      Spawn("{position: [3, 4, 5], Dissolve: {shader: shaders/dissolve, PerspectiveFactor: 2, Offset: 9}}")
          ->GetComponent<Dissolve>();
  Pass(effect, TwoBands(2, 2));
  EXPECT_EQ(effect->GetMaterial()->GetVector("_Offset"), engine::Vec4(6, 8, 0, 0));
}

TEST_F(ImageTest, TheBlurEasesInAndNeedsItsShader) {
  engine::Screen::SetDpi(0);
  const auto blur =
      Spawn("DirectionalBlur: {shader: shaders/directional_blur, Progress: 1, blurStrength: 1, smoothTime: 0.2}")
          ->GetComponent<FX::DirectionalBlur>();
  std::vector<float> sent;
  for (int frame = 0; frame < 90; ++frame) {
    RunFrames();
    Pass(blur, TwoBands(2, 2));
    sent.push_back(blur->GetMaterial()->GetFloat("_Progress"));
  }
  EXPECT_LT(sent.front(), 50);
  EXPECT_NEAR(sent.back(), 458, 1);

  EXPECT_FALSE(Spawn("DirectionalBlur: {}")->GetComponent<FX::DirectionalBlur>()->Enabled());
  EXPECT_TRUE(Logged("Shader not supported"));
}

TEST_F(ImageTest, EachEffectDrawsNothingAtRestAndSomethingOnTheWay) {
  engine::Graphics::OpenOffscreen();
  const auto source = TwoBands(64, 64);
  for (const char* yaml :
       {"Dissolve: {shader: shaders/dissolve, DissolveColor: '#ffffff'}",
        "DirectionalBlur: {shader: shaders/directional_blur, blurStrength: 0.5, ScreenSpaceCenter: [0.5, 0]}",
        "Deform: {shader: shaders/deform, Force: 0.3}",
        "ShockWave: {shader: shaders/shock_wave, Origin: [0.5, 0.1]}"}) {
    const auto effect = Spawn(yaml)->GetComponent<MaterialEffect>();
    RunFrames();
    EXPECT_TRUE(Pass(effect, source) == source->Pixels().pixels) << yaml;
    effect->Progress = 0.7f;
    EXPECT_FALSE(Pass(effect, source) == source->Pixels().pixels) << yaml;
  }
}

TEST_F(ImageTest, SpritesAreMadeFromBytesAndRescaledWithTheirTexture) {
  const auto sprite = ValueExtension::ToSprite(GetBytes(TwoBands(8, 4)), 8, 4);
  EXPECT_EQ(DecompressFullTexture2D(sprite)->Pixels().At(7, 3), kTop);
  const auto square = Rescale(sprite, 2, 2, RESCALE_MODE::COVER);
  EXPECT_EQ(square->Size(), Vec2(2, 2));
  EXPECT_EQ(square->GetTexture()->Size(), Vec2(4, 2));
}

}  // namespace

}  // namespace Corvana::Tools::Extensions
