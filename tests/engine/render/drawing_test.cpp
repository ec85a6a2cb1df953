#include <GLES3/gl3.h>

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/gl/targets.h"
#include "engine/render/graphics.h"
#include "engine/render/image_effect.h"
#include "engine/render/material.h"
#include "engine/render/projector.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "support/engine_test.h"

namespace engine {

void PrintTo(const Color32& color, std::ostream* out) {
  *out << fmt::format("({}, {}, {}, {})", color.r, color.g, color.b, color.a);
}

namespace {

constexpr Color32 kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kDark{0, 0, 0}, kBright{};

MATCHER_P(Looks, expected, "") { return glm::distance(ToColor(arg).ToVec4(), ToColor(expected).ToVec4()) < 0.03f; }

class Negative final : public ImageEffect {
  void OnRenderImage(Texture& source, RenderTexture& destination) override {
    Graphics::Blit(source, destination, Resources::Load<Material>("negative").Get());
  }
};

/// A camera looks straight down on a world of 10 by 10 units, at 10 pixels to the unit.
class DrawingTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Screen::SetSize(100, 100);
    Graphics::OpenOffscreen();
    camera =
        Spawn("{position: [0, 20, 0], rotation: [90, 0, 0], Camera: {orthographic: true}}")->GetComponent<Camera>();
  }

  void Draw() {
    Graphics::DrawFrame();
    picture = Graphics::Snapshot(Graphics::ScreenPicture());
    EXPECT_EQ(glGetError(), GL_NO_ERROR);
  }

  Color32 At(float x, float z) const {
    return picture.At(static_cast<int>(x * 10 + 50), static_cast<int>(z * 10 + 50));
  }

  static void AddSquare(DrawList& list, const Ref<Texture>& texture, Color32 color, std::optional<Rect> clip = {}) {
    const DrawVertex corners[] = {{{0, 0, 0}, {0, 0}, color},
                                  {{0, 100, 0}, {0, 1}, color},
                                  {{100, 100, 0}, {1, 1}, color},
                                  {{100, 0, 0}, {1, 0}, color}};
    list.Add(texture, corners, std::array<uint32_t, 6>{0, 1, 2, 0, 2, 3}, clip);
  }

  Ref<Camera> camera;
  Bitmap picture;
};

TEST_F(DrawingTest, SolidsHideEachOtherGlassBlendsAndEdgesAreSmooth) {
  Spawn(R"(children:
    Top: {position: [2, 2, 3], Shape: {size: 2, color: "#f00", glow: 1}}
    Under: {position: [2, 0, 2], Shape: {size: [2, 1, 4], color: "#0f0", glow: 1}}
    Glass: {position: [2, 1, 0], Shape: {mesh: quad, size: 2, color: "#0000ff80", material: materials/transparent}}
    Mirrored: {position: [-3, 0, 3], scale: [-1, 1, 1], Shape: {mesh: quad, size: 2, color: "#00f", glow: 1}}
    Edge: {position: [-3.05, 0, -3], Shape: {mesh: quad, size: 2, glow: 1}})");
  Draw();
  EXPECT_THAT(At(2, 3), Looks(kRed));
  EXPECT_THAT(At(2, 1.5f), Looks(kGreen));
  EXPECT_THAT(At(2, 0.5f), Looks(Color32{0, 127, 128}));
  EXPECT_THAT(At(-3, 3), Looks(kBlue));
  EXPECT_THAT(At(-2.05f, -3), Looks(Color32{128, 128, 128}));
  EXPECT_EQ(Graphics::Statistics().drawCalls, 2);
}

TEST_F(DrawingTest, TheSunCastsAShadowAndLeavesLitFacesClean) {
  Spawn(R"(children:
    Sun: {rotation: [45, 90, 0], Sun: {}}
    Floor: {position: [0, -0.5, 0], Shape: {size: [10, 1, 10]}}
    Block: {position: [-2, 1.5, 0], Shape: {size: [2, 3, 2]}})");
  Draw();
  Draw();  // Its shadow map drawn after a picture of the screen, which may leave the depth in another state.
  const Color32 lit = At(3, 3), shaded = At(1, 0);
  EXPECT_GT(lit.r, shaded.r + 60);
  EXPECT_GT(shaded.b, shaded.r + 20) << "shade is cool";
  for (float x = -4; x < 4; x += 0.1f) EXPECT_THAT(At(x, -3), Looks(lit));
  EXPECT_THAT(At(-2, 0), Looks(lit));
}

TEST_F(DrawingTest, ShadowsDrawnOnceForWhatStandsStillFollowWhatMovesOrGoes) {
  const auto world = Spawn(R"(children:
    Sun: {rotation: [45, 90, 0], Sun: {}}
    Floor: {position: [0, -0.5, 0], Shape: {size: [10, 1, 10]}}
    Near: {position: [-2, 1.5, -2.5], Shape: {size: [2, 3, 1]}}
    Far: {position: [-2, 1.5, 2.5], Shape: {size: [2, 3, 1]}})");
  Transform& near = *world->GetTransform().Find("Near");
  Transform& far = *world->GetTransform().Find("Far");
  const auto shaded = [&](float z) { return At(3, 3).r > At(0.5f, z).r + 60; };

  Draw();
  const Bitmap drawnWhole = picture;
  const int wholeTriangles = Graphics::Statistics().triangles;
  for (int frame = 0; frame < 3; ++frame) Draw();
  EXPECT_LT(Graphics::Statistics().triangles, wholeTriangles) << "the still casters' picture stands in for them";
  EXPECT_EQ(picture.pixels, drawnWhole.pixels) << "and is the same to the bit";

  // From the picture that holds it, and then drawn over a picture of the others.
  float was = -2.5f;
  for (const float to : {-1.5f, -0.5f}) {
    near.SetPosition({-2, 1.5f, to});
    Draw();
    EXPECT_TRUE(shaded(to)) << "a caster that moves takes its shadow to " << to;
    EXPECT_FALSE(shaded(was)) << "and leaves none behind";
    EXPECT_TRUE(shaded(2.5f));
    was = to;
  }
  for (int frame = 0; frame < 3; ++frame) Draw();
  far.Owner().SetActive(false);
  Draw();
  EXPECT_FALSE(shaded(2.5f)) << "a caster that goes takes its shadow along";
  EXPECT_TRUE(shaded(was));
}

TEST_F(DrawingTest, ASharedMaterialRecoloursEverythingAndTilesAcrossTheWorld) {
  WriteAsset("halves.svg", R"(<svg width="64" height="64"><rect width="64" height="64"/>
                              <rect width="32" height="64" fill="#fff"/></svg>)");
  WriteAsset("tiles.yaml", "{type: Material, unlit: true, texture: halves, worldMapping: true, tiling: 0.25}");
  Spawn("{position: [0.7, 0, 0], Shape: {mesh: quad, size: 20, material: tiles}}");
  Resources::Load<Material>("tiles")->SetColor({1, 0, 0});
  Draw();
  EXPECT_THAT((std::array{At(-3, 0), At(-1, 0), At(1, 0), At(3, 0)}),
              testing::ElementsAre(Looks(kRed), Looks(kDark), Looks(kRed), Looks(kDark)));
}

TEST_F(DrawingTest, LinesSpritesAndParticlesShow) {
  Spawn(R"(children:
    Dashes: {LineRenderer: {points: [[-5, 0, 4], [0.5, 0, 4], [5, 0, 4]], width: 0.5, dash: 1, gap: 1, color: "#f00"}}
    Loop: {LineRenderer: {points: [[-4, 0, 0], [-4, 0, 2], [-2, 0, 2], [-2, 0, 0]], width: 0.4, loop: true, flat: true}}
    Dot: {position: [3, 0, 0], SpriteRenderer: {size: 2, facing: up, color: "#0f0"}}
    Puff: {position: [0, 0, -3], ParticleSystem: {burst: 1, size: 2, speed: 0, color: "#00f", playOnEnable: true}})");
  RunFrames();
  Draw();
  for (const float x : {-4.5f, -0.5f, 1.5f}) EXPECT_THAT(At(x, 4), Looks(kRed)) << x;
  for (const float x : {-3.5f, 0.75f}) EXPECT_THAT(At(x, 4), Looks(kDark)) << x;
  EXPECT_THAT(At(-3, 0), Looks(kBright));
  EXPECT_THAT(At(-3, 1), Looks(kDark));
  EXPECT_THAT(At(3, 0), Looks(kGreen));
  EXPECT_THAT(At(3.9f, 0.9f), Looks(kDark));
  EXPECT_THAT(At(0, -3), Looks(kBlue));
}

TEST_F(DrawingTest, TheInterfaceIsClippedAndShowsEditsToItsTextures) {
  const Ref<Texture> atlas = Texture::Create(100, 100, kRed);
  Graphics::OnDrawInterface().Add([&](InterfaceLists& lists) {
    AddSquare(lists.Overlay(), atlas, {});
    AddSquare(lists.Overlay(), {}, {0, 0, 255, 128}, Rect{0, 0, 50, 20});
  });
  Draw();
  EXPECT_THAT(picture.At(10, 10), Looks(Color32{127, 0, 128}));
  EXPECT_THAT(picture.At(10, 90), Looks(kRed));
  atlas->EditPixels({10, 90, 1, 1}).At(10, 90) = kGreen;
  atlas->EditPixels({70, 5, 1, 1}).At(70, 5) = kGreen;
  Draw();
  EXPECT_THAT(picture.At(10, 90), Looks(kGreen));
  EXPECT_THAT(picture.At(70, 5), Looks(kGreen));
}

TEST_F(DrawingTest, ALoadedPictureIsReadAndDrawnFromItsFileAndKeepsItsChangesOnceTheDeviceHoldsIt) {
  const std::string svg = R"(<svg width="100" height="100"><rect width="100" height="50" fill="#0f0"/>
    <rect y="50" width="100" height="50" fill="#f00"/></svg>)";
  WriteAsset("flag.svg", svg);
  const Ref<Texture> flag = Resources::Load<Texture>("flag");
  Graphics::OnDrawInterface().Add([&](InterfaceLists& lists) { AddSquare(lists.Overlay(), flag, {}); });
  const auto expectShown = [&](std::optional<Color32> dot) {
    for (int frame = 0; frame < 2; ++frame) {
      Draw();
      EXPECT_THAT(picture.At(50, 75), Looks(kGreen));
      EXPECT_THAT(picture.At(50, 25), Looks(kRed));
      if (dot) {
        EXPECT_THAT(picture.At(10, 10), Looks(*dot));
      }
    }
  };
  expectShown({});
  EXPECT_EQ(flag->Pixels().At(50, 75), kGreen);
  Bitmap& pixels = flag->EditPixels({8, 8, 4, 4});
  for (int y = 8; y < 12; ++y) std::fill_n(&pixels.At(8, y), 4, kBlue);
  expectShown(kBlue);
  EXPECT_EQ(flag->Pixels().At(9, 9), kBlue);

  // As a read-ahead gives it: by its size alone.
  Bitmap size;
  size.width = size.height = 100;
  const Ref<Texture> unshown = Texture::CreateEncoded(svg, size);
  EXPECT_EQ(unshown->Width(), 100);
  unshown->Resize(50, 50);
  EXPECT_EQ(unshown->Pixels().At(25, 40), kGreen);
  EXPECT_EQ(unshown->Pixels().At(25, 10), kRed);
}

// Shown at a quarter of its size, a mipmapped texture of one-pixel stripes is the mean of its stripes, their colours
// weighed by their opacity; and an edit reaches the smaller levels, as does a drawing into one.
TEST_F(DrawingTest, AMipmappedTextureShowsTheMeanOfItsPixelsWhenShrunk) {
  const auto stripes = [](Color32 even, Color32 odd) {
    Ref<Texture> texture = Texture::Create(400, 400);
    texture->SetMipmaps(true);
    Bitmap& pixels = texture->EditPixels({0, 0, 400, 400});
    for (int y = 0; y < 400; ++y)
      for (int x = 0; x < 400; ++x) pixels.At(x, y) = x % 2 == 0 ? even : odd;
    return texture;
  };
  const Ref<Texture> colours = stripes(kRed, kBlue), veil = stripes(kBright, Color32{255, 0, 0, 0});
  Graphics::OnDrawInterface().Add([&](InterfaceLists& lists) { AddSquare(lists.Overlay(), colours, {}); });
  Draw();
  EXPECT_THAT(picture.At(50, 50), Looks(Color32{128, 0, 128}));
  colours->EditPixels({0, 0, 400, 400}) = Bitmap(400, 400, kGreen);
  Draw();
  EXPECT_THAT(picture.At(50, 50), Looks(kGreen));

  Graphics::OnDrawInterface().Add([&](InterfaceLists& lists) { AddSquare(lists.Overlay(), veil, {}); });
  Draw();
  EXPECT_THAT(picture.At(50, 50), Looks(Color32{128, 255, 128}));

  const Ref<RenderTexture> drawn = RenderTexture::Create(400, 400);
  drawn->SetMipmaps(true);
  Graphics::Blit(*stripes(kRed, kBlue), *drawn, &Material::DefaultLit());
  Graphics::OnDrawInterface().Add([&](InterfaceLists& lists) { AddSquare(lists.Overlay(), drawn, {}); });
  Draw();
  EXPECT_THAT(picture.At(50, 50), Looks(Color32{128, 0, 128}));
}

// The first frame lays the projector on in a pass of its own; later ones, once their programs are ready, in the
// solids' own shaders. An unlit solid keeps the pass.
TEST_F(DrawingTest, AMaskCameraFeedsAProjector) {
  WriteAsset("mask.yaml", "{type: RenderTexture, size: 64}");
  Spawn(R"(children:
    Floor: {Shape: {mesh: quad, size: 10, color: "#0f0", glow: 1}}
    Sign: {position: [-3, 0.5, -3], Shape: {mesh: quad, size: 2, color: "#0f0", material: {unlit: true}}}
    Seen: {layer: UI, position: [2, 1, 2], Shape: {size: 2, color: black}}
    Eye:
      position: [0, 9, 0]
      rotation: [90, 0, 0]
      Camera: {orthographic: true, cullingMask: UI, target: mask, order: 5}
      Projector:
        material: {shader: shaders/fog, blend: alpha, color: "#f00", floats: {_Blend: 1}, textures: {_FogTex: mask}})")
      ->GetComponentInChildren<Camera>()
      ->replacementShader = Resources::Load<Shader>("shaders/flat");
  camera->cullingMask = LayerMask::Of(0);
  int firstTriangles = 0;
  for (int frame = 0; frame < 3; ++frame) {
    SCOPED_TRACE(frame);
    Draw();
    EXPECT_THAT(At(2, 2), Looks(kGreen));
    EXPECT_THAT(At(2, -2), Looks(kRed));
    EXPECT_THAT(At(-2, 2), Looks(kRed));
    EXPECT_THAT(At(-3, -3), Looks(kRed));
    if (frame == 0) firstTriangles = Graphics::Statistics().triangles;
  }
  EXPECT_LT(Graphics::Statistics().triangles, firstTriangles);
}

TEST_F(DrawingTest, EffectsRunInTurnAndALaterCameraCanDrawOverThem) {
  WriteAsset("negative.yaml", R"({type: Material, shader: {source: "void main() {
      outColor = vec4(1.0 - texture(_MainTex, uv).rgb, 1.0); }"}})");
  camera->background = {1, 0, 0};
  const auto first = camera->Owner().AddComponent<Negative>();
  camera->Owner().AddComponent<Negative>();
  Spawn(R"(children:
    Over: {position: [0, 0, 500], Camera: {clear: false, order: 1}}
    Box: {position: [0, 0, 505], Shape: {color: "#00f", glow: 1}})");
  Draw();
  EXPECT_THAT(At(4, 4), Looks(kRed));
  first->SetEnabled(false);
  Draw();
  EXPECT_THAT(At(4, 4), Looks(Color32{0, 255, 255}));
  EXPECT_THAT(At(0, 0), Looks(kBlue));
}

// Rehearsed while a game loads, the lit programs that take in a projector of a listed material are ready for the first
// frame that shows one: the projector needs no pass of its own there.
TEST_F(DrawingTest, AListedMaterialsProjectorIsLaidOnBySolidsFromItsFirstFrame) {
  WriteAsset("shaders/paint.glsl", "void main() { outColor = Premultiplied(_Color); }");
  WriteAsset("materials/veil.yaml", "{type: Material, shader: shaders/paint, blend: alpha, color: '#f00'}");
  const Ref<SceneObject> world = Spawn(R"(children:
    Floor: {Shape: {mesh: quad, size: 10, color: "#0f0", glow: 1}}
    Veil: {active: false, position: [0, 9, 0], rotation: [90, 0, 0], Projector: {material: materials/veil}})");
  Graphics::RehearseMaterials();
  for (int frame = 0; frame < 60; ++frame) Draw();
  world->GetTransform().Find("Veil")->Owner().SetActive(true);
  Draw();
  EXPECT_THAT(At(2, 2), Looks(kRed));
  EXPECT_EQ(Graphics::Statistics().drawCalls, 1);
}

// Solids that lie wholly in a projector's clear cells are drawn without it, folded or not; any other still takes it.
TEST_F(DrawingTest, AProjectorSparesOnlyTheSolidsWhollyInItsClearCells) {
  WriteAsset("shaders/paint.glsl", "void main() { outColor = Premultiplied(_Color); }");
  WriteAsset("materials/veil.yaml", "{type: Material, shader: shaders/paint, blend: alpha, color: '#f00'}");
  const Ref<SceneObject> world = Spawn(R"(children:
    Floor: {Shape: {mesh: quad, size: 10, color: "#00f", glow: 1}}
    Veil: {position: [0, 9, 0], rotation: [90, 0, 0], Projector: {material: materials/veil}})");
  const auto projector = world->GetComponentInChildren<Projector>();
  // The quarter of the square from uv (0, 0) is clear: find its corner of the world.
  Vec3 clearCorner{};
  for (const Vec3 corner : {Vec3(-2.5f, 0, -2.5f), Vec3(2.5f, 0, -2.5f), Vec3(-2.5f, 0, 2.5f), Vec3(2.5f, 0, 2.5f)})
    if (const Vec4 uv = projector->WorldToUv() * Vec4(corner, 1); uv.x < 0.5f && uv.y < 0.5f) clearCorner = corner;
  projector->clearCells = ClearCells(2, {true, false, false, false});
  const auto place = [&](const char* yaml, Vec3 at) { Spawn(yaml)->GetTransform().SetPosition(at); };
  const Vec3 unlit = clearCorner + Vec3(0, 0, clearCorner.z < 0 ? 1.5f : -1.5f);
  place(R"({Shape: {color: "#0f0", glow: 1}})", clearCorner);
  place(R"({Shape: {color: "#0f0", glow: 1, material: {unlit: true}}})", unlit);
  place(R"({Shape: {color: "#0f0", glow: 1}})", -clearCorner);
  place(R"({Shape: {size: [3, 1, 1], color: "#0f0", glow: 1}})", Vec3(0, 0, clearCorner.z));
  // The first frames lay the projector on in a pass of its own; once its programs are ready, the lit solids take it in.
  Graphics::RehearseMaterials();
  for (const int frames : {1, 60}) {
    SCOPED_TRACE(frames);
    for (int frame = 0; frame < frames; ++frame) Draw();
    EXPECT_THAT(At(clearCorner.x, clearCorner.z), Looks(kGreen));
    EXPECT_THAT(At(unlit.x, unlit.z), Looks(kGreen)) << "one that never takes a projection in";
    EXPECT_THAT(At(-clearCorner.x, -clearCorner.z), Looks(kRed));
    EXPECT_THAT(At(0, clearCorner.z), Looks(kRed)) << "a box across the edge of the clear cells";
    EXPECT_THAT(At(clearCorner.x * 0.5f, clearCorner.z * 1.6f), Looks(kRed)) << "the floor that reaches beyond them";
  }

  projector->clearCells = {};
  Draw();
  EXPECT_THAT(At(clearCorner.x, clearCorner.z), Looks(kRed));
  EXPECT_THAT(At(unlit.x, unlit.z), Looks(kRed));
}

// The pictures that materials take in play are put on the device while a game loads, so the frame that first shows one
// neither decodes nor copies it; one that is not listed is, in the frame that needs it.
TEST_F(DrawingTest, AListedPictureIsOnTheDeviceBeforeItIsFirstShown) {
  const std::string svg = R"(<svg width="64" height="64"><rect width="64" height="64" fill="#f00"/></svg>)";
  WriteAsset("textures/listed.svg", svg);
  WriteAsset("unlisted.svg", svg);
  WriteAsset("listed.yaml", "{type: Material, unlit: true, texture: textures/listed}");
  WriteAsset("unlisted.yaml", "{type: Material, unlit: true, texture: unlisted}");
  Graphics::RehearseMaterials();
  for (int frame = 0; frame < 60; ++frame) Draw();
  for (const char* name : {"listed", "unlisted"}) {
    const Ref<SceneObject> floor = Spawn(fmt::format("{{Shape: {{mesh: quad, size: 10, material: {}}}}}", name));
    Draw();
    EXPECT_THAT(At(0, 0), Looks(kRed)) << name;
    EXPECT_EQ(Graphics::Statistics().texturesMade, name == std::string_view("unlisted") ? 1 : 0) << name;
    Destroy(floor);
  }
}

// A loading screen draws no camera: however long it lasts, the screen's target that its rehearsals made is kept for the
// scene after it. Once cameras draw, an unused one is let go.
TEST_F(DrawingTest, TheScreensTargetOutlastsALoadingScreenWithoutCameras) {
  camera->SetEnabled(false);
  Graphics::RehearseMaterials();
  for (int frame = 0; frame < 300; ++frame) Draw();
  camera->SetEnabled(true);
  Draw();
  EXPECT_EQ(Graphics::Statistics().targetsMade, 0);

  Screen::SetSize(80, 80);
  for (int frame = 0; frame < 300; ++frame) Draw();
  Screen::SetSize(100, 100);
  Draw();
  EXPECT_EQ(Graphics::Statistics().targetsMade, 1);
}

// Told that a band at the foot is opaque, and painting nothing there, the overlay leaves the last frame's rows in view:
// the camera did not draw them. It draws all the others, and its effects get the whole picture.
TEST_F(DrawingTest, TheScreensCamerasLeaveOutTheRowsThatTheOverlayHides) {
  camera->background = {1, 0, 0};
  Draw();
  Graphics::OnDrawInterface().Add([](InterfaceLists& lists) { lists.AddOpaque({-10, -10, 120, 40.5f}); });
  camera->background = {0, 0, 1};
  Draw();
  EXPECT_THAT(picture.At(50, 0), Looks(kRed));
  EXPECT_THAT(picture.At(50, 29), Looks(kRed));
  EXPECT_THAT(picture.At(50, 30), Looks(kBlue));
  EXPECT_THAT(picture.At(50, 99), Looks(kBlue));

  camera->Owner().AddComponent<Negative>();
  WriteAsset("negative.yaml", R"({type: Material, shader: {source: "void main() {
      outColor = vec4(1.0 - texture(_MainTex, uv).rgb, 1.0); }"}})");
  Draw();
  EXPECT_THAT(picture.At(50, 10), Looks(Color32{255, 255, 0}));
}

// The screen's depth is not cleared for every picture. A block that backs away from the camera frame after frame must
// show in each, and so must one in rows that the overlay hid in the picture that cleared the depth last.
TEST_F(DrawingTest, NothingThatEarlierPicturesLeftInTheDepthHidesALaterOne) {
  const Ref<SceneObject> block = Spawn(R"({Shape: {size: 2, color: "#f00", glow: 1}})");
  for (int frame = 0; frame < 10; ++frame) {
    block->GetTransform().SetLocalPosition({0, 5.0f - static_cast<float>(frame), 0});
    Draw();
    EXPECT_THAT(At(0, 0), Looks(kRed)) << "frame " << frame;
  }

  bool banded = false;
  Graphics::OnDrawInterface().Add([&](InterfaceLists& lists) {
    if (banded) lists.AddOpaque({-10, -10, 120, 65.5f});
  });
  for (int frame = 0; frame < 10; ++frame) {
    banded = frame % 2 == 0;
    block->GetTransform().SetLocalPosition({0, frame % 2 == 0 ? 5.0f : -5.0f, 0});
    Draw();
    if (!banded) {
      EXPECT_THAT(At(0, 0), Looks(kRed)) << "frame " << frame;
    }
  }
}

// A target is made blank again by copying a few blank rows down it. Every row must come out blank in every frame: of
// the background's colour, which changes, and of a depth that a block far away passes, right after one near the camera
// filled the nearest slice.
TEST_F(DrawingTest, EveryRowOfTheScreenIsBlankAgainInEachFrame) {
  const auto rowsUnlike = [&](Color32 expected) {
    int rows = 0;
    for (int y = 0; y < picture.height; ++y) {
      bool unlike = false;
      for (int x = 0; x < picture.width; ++x)
        unlike = unlike || glm::distance(ToColor(picture.At(x, y)).ToVec4(), ToColor(expected).ToVec4()) >= 0.03f;
      rows += unlike;
    }
    return rows;
  };
  for (const Color32 background : {kRed, kGreen, kBlue}) {
    camera->background = ToColor(background);
    Draw();
    EXPECT_EQ(rowsUnlike(background), 0);
  }

  const Ref<SceneObject> block = Spawn(R"({Shape: {size: [30, 1, 30], color: "#0f0", glow: 1}})");
  constexpr int kSlices = gl::MultisampleTarget::kDepthSlices;
  for (int frame = 0; frame < 2 * kSlices; ++frame) {
    const bool nearest = frame % kSlices == kSlices - 1;
    block->GetTransform().SetLocalPosition({0, nearest ? 15.0f : -5.0f, 0});
    Draw();
    EXPECT_EQ(rowsUnlike(kGreen), 0) << "frame " << frame;
  }
}

TEST_F(DrawingTest, AModelsPictureFillsItsSpriteOnATransparentGround) {
  WriteAsset("rod.yaml", R"(children:
    Hidden: {active: false, Shape: {size: 50}}
    Rod:
      position: [7, 7, 7]
      Shape: {glow: 1, parts: [{at: [0, 0, 1], size: [1, 1, 2], color: "#f00", glow: 1}, {at: [0, 0, -1], size: [1, 1, 2]}]})");
  WriteAsset("picture.yaml", "{type: ModelPicture, model: rod, rotation: [0, 90, 0], size: 64}");
  const Bitmap rod = Graphics::Snapshot(*Resources::Load<Sprite>("picture")->GetTexture());
  EXPECT_THAT(rod.At(58, 32), Looks(kRed));
  EXPECT_EQ(rod.At(5, 32).a, 255);
  EXPECT_EQ(rod.At(63, 32).a, 0);
  EXPECT_EQ(rod.At(32, 50).a, 0);
}

// A picture is painted once, so it borrows the corner of a target that the screen keeps, rather than having one made
// for a single frame; none of the screen's last frame shows through, and the screen's next frame is whole.
TEST_F(DrawingTest, AModelsPictureIsPaintedInTheCornerOfAKeptTarget) {
  WriteAsset("rod.yaml", R"(children:
    Rod: {Shape: {parts: [{at: [0, 0, 1], size: [1, 1, 2], color: "#f00", glow: 1}, {at: [0, 0, -1], size: [1, 1, 2]}]}})");
  WriteAsset("picture.yaml", "{type: ModelPicture, model: rod, rotation: [0, 90, 0], size: 64}");
  camera->background = {0, 0, 1};
  Draw();
  Spawn("{position: [-4, 0, -4], SpriteRenderer: {sprite: picture, size: 2, facing: up}}");
  Draw();
  EXPECT_EQ(Graphics::Statistics().targetsMade, 0);
  EXPECT_THAT(At(4, 4), Looks(kBlue));
  const Bitmap rod = Graphics::Snapshot(*Resources::Load<Sprite>("picture")->GetTexture());
  EXPECT_THAT(rod.At(58, 32), Looks(kRed));
  EXPECT_EQ(rod.At(5, 32).a, 255);
  for (const auto& [x, y] : {std::pair(63, 32), std::pair(32, 50), std::pair(0, 63), std::pair(63, 0)})
    EXPECT_EQ(rod.At(x, y).a, 0) << x << ", " << y;
}

TEST_F(DrawingTest, EveryShaderCompilesAndABrokenOneIsReported) {
  const std::vector<std::string> paths = Resources::List("shaders");
  ASSERT_FALSE(paths.empty());
  for (const std::string& path : paths) EXPECT_TRUE(Resources::Load<Shader>(path)->IsSupported()) << path;
  WriteAsset("broken.glsl", "void main() { nonsense; }");
  EXPECT_FALSE(Resources::Load<Shader>("broken")->IsSupported());
  EXPECT_TRUE(Logged("Shader 'broken' does not compile"));
}

}  // namespace
}  // namespace engine
