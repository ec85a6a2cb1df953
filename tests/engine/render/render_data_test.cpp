/*
 * Checks what the renderer computes on the CPU: which screen rows the interface hides, baked
 * solids, batching, clear cells, shadow and camera projections, viewports, textures, ownership and
 * particles. Scene cases spawn objects from YAML text and read the resulting component, while the
 * plain cases build a value directly. Expected numbers are mostly worked out by hand from simple
 * geometry, so a changed default size, axis or screen size shifts them. Tests that call RunFrames
 * or Wait depend on the order of their steps, since each check reads the state left by the one
 * before.
 */
#include <limits>
#include <vector>

#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/frame/render_queue.h"
#include "engine/render/frame/shadow_view.h"
#include "engine/render/geometry/baked_shape.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/projector.h"
#include "engine/render/screen.h"
#include "engine/render/shape.h"
#include "engine/render/sprite.h"
#include "support/engine_test.h"

namespace engine {
namespace {

/// None of these opens a graphics device.
using RenderDataTest = EngineTest;

// The alpha of 3 makes the blue sensitive to rounding: premultiplied, its red would be 10 * 3 /
// 255, which rounds to 0 and could not be restored.
constexpr Color32 kRed{255, 0, 0, 255}, kFaintBlue{10, 20, 250, 3};

/// Negative for a solid that is inside out, and wrong for one with a gap.
float VolumeOf(const Geometry& geometry) {
  // Sums signed tetrahedra that join each triangle to one fixed point. On a closed surface the
  // parts outside the solid cancel, so the choice of point does not matter. The cross product is
  // twice the triangle's area, hence the division by 6.
  float volume = 0;
  for (size_t i = 0; i < geometry.indices.size(); i += 3) {
    const auto corner = [&](int n) { return geometry.vertices[geometry.indices[i + n]]; };
    const Vec3 a = corner(0).position, normal = glm::cross(corner(1).position - a, corner(2).position - a);
    EXPECT_GT(glm::dot(normal, corner(0).normal), 0) << "a normal disagrees with its triangle";
    volume += glm::dot(a - Vec3(1, 2, 3), normal) / 6;
  }
  return volume;
}

TEST(InterfaceListsTest, OnlyFullWidthOpaqueBandsFromTheFootOrTheHeadHideRowsFromTheCameras) {
  struct Case {
    std::vector<Rect> opaque;
    PixelRect shown;
  };
  // A partly covered row still counts as shown. A foot band up to 80.5 hides rows 0 to 79, and a
  // head band from 150.5 hides rows from 151, so with a foot band of 20 the rows left are 151 - 20
  // = 131.
  const Case cases[] = {
      {{}, {0, 0, 100, 200}},
      {{{0, 0, 100, 80.5f}}, {0, 80, 100, 120}},
      {{{-5, -10, 110, 80}, {0, 70, 100, 30}}, {0, 100, 100, 100}},  // Bands that overlap add up.
      {{{0, 70, 100, 30}, {0, 0, 100, 80}}, {0, 100, 100, 100}},     // In any order.
      {{{0, 0, 99, 80}}, {0, 0, 100, 200}},                          // Not the whole width.
      {{{0, 10, 100, 80}}, {0, 0, 100, 200}},                        // Not from the foot.
      {{{0, 150.5f, 100, 60}, {0, 0, 100, 20}}, {0, 20, 100, 131}},  // Both ends.
      {{{0, 0, 100, 120}, {0, 100, 100, 100}}, {0, 200, 100, 0}},    // All of it.
  };
  for (const Case& test : cases) {
    InterfaceLists lists;
    for (const Rect& rect : test.opaque) lists.AddOpaque(rect);
    EXPECT_EQ(lists.ShownRows(100, 200), test.shown) << test.opaque.size() << " rectangles";
    // Clearing must bring back the full screen, or a rectangle from an earlier frame would go on
    // hiding rows.
    lists.Clear();
    EXPECT_EQ(lists.ShownRows(100, 200), (PixelRect{0, 0, 100, 200}));
  }
}

TEST_F(RenderDataTest, PrimitivesAreClosedSolidsThatFaceOutwards) {
  // Volumes follow from the size as full extents. The bevelled cube loses a prism of section 0.1 *
  // 0.1 / 2 and length 1.8 along 12 edges, and five sixths of a 0.1 cube at 8 corners. The
  // mirrored wedge counts twice, 0.5 + 0.5. Four sides make a square whose diagonal is 2, so its
  // area is 2 and its volume 4.
  const std::pair<const char*, float> cases[] = {
      {"{size: [1, 2, 3], bevel: 0}", 6},
      {"{size: 2, bevel: 0.1}", 8 - 12 * 1.8f * 0.005f - 8 * 0.001f * 5 / 6},
      {"{size: 2, bevel: 0, taper: 0}", 8.0f / 3},
      {"{mesh: wedge, size: [1, 2, 3], rotation: [10, 20, 30]}", 3},
      {"{mesh: wedge, at: [2, 0, 0], mirror: true}", 1},
      {"{mesh: cylinder, size: [2, 3, 4], bevel: 0}", 6 * kPi},
      {"{mesh: cylinder, size: 2, sides: 4, bevel: 0}", 4},
      {"{mesh: cone, size: [2, 3, 2]}", kPi},
      {"{mesh: sphere, size: [2, 4, 2]}", 8 * kPi / 3},
      {"{mesh: capsule, size: [2, 4, 2]}", 2 * kPi + 4 * kPi / 3},
      {"{mesh: ring, size: [2, 1, 2], hole: 0.5}", 0.75f * kPi},
  };
  for (const auto& [yaml, volume] : cases) {
    SCOPED_TRACE(yaml);
    const auto part = ReadAs<ShapePart>(ParseYaml(yaml, "part"));
    // The 1.2% leaves room for flat facets on round solids, yet is tight enough to notice a
    // missing bevel: that would add about 0.115 to 7.885, where 0.095 is allowed.
    EXPECT_NEAR(VolumeOf(BakedShape({&part, 1}).At({})), volume, volume * 0.012f);
  }
}

TEST_F(RenderDataTest, ADistantShapeLosesItsBevelsAndItsShadowStaysInsideIt) {
  const ShapePart box{{.bevel = 0.05f}};
  BakedShape baked({&box, 1});
  // A bevelled box has 12 face triangles, 24 along its edges and 8 at its corners, 44 in all. At
  // 0.05, as large as the bevel, only the 12 of a plain box remain.
  EXPECT_EQ(baked.At({0.002f}).indices.size(), 44 * 3);
  EXPECT_EQ(baked.At({0.05f}).indices.size(), 12 * 3);
  // A bevelled corner vertex such as (0.5, 0.45, 0.45) sums to 1.4, which is the bound here. A
  // plain unit box would reach 1.5 at its corners and stick out of the bevelled one.
  for (const Vertex& vertex : baked.At({0.05f, true}).vertices)
    EXPECT_LE(glm::dot(glm::abs(vertex.position), Vec3(1)), 1.5f - 2 * 0.05f);
}

TEST_F(RenderDataTest, AQueueCullsMergesSolidsAndSortsBlendedThingsFromFarToNear) {
  const auto camera = Spawn("Camera:")->GetComponent<Camera>();
  Spawn(R"(children:
    Near: {position: [0, 0, 3], Shape: {mesh: quad, material: materials/transparent}}
    Box$i: {repeat: 20, position: [0, 0, = $i + 5], Shape: {bevel: 0, size: = 1 + $i / 10, color: [= $i / 20, 0, 0, 1]}}
    Far: {position: [0, 0, 9], Shape: {mesh: quad, material: materials/transparent}}
    Behind: {position: [0, 0, -5], Shape: {}}
    Aside: {position: [50, 0, 5], Shape: {}}
    Off: {position: [0, 0, 5], Shape: {enabled: false}}
    Masked: {position: [0, 0, 5], layer: UI, Shape: {}})");
  RenderQueue queue;
  queue.Build(Renderer::AllEnabled(), LayerMask::Of(0), camera->GetView());

  ASSERT_EQ(queue.Batches().size(), 2);
  // All 20 boxes share one batch although their colours differ, at 12 triangles or 36 indices
  // each. Any of the four objects that should be left out would add to this count or to the number
  // of batches.
  EXPECT_EQ(queue.Batches()[0].indexCount, 20 * 36);
  const auto& [vertices, indices] = queue.GetGeometry();
  // The far quad at z 9 must come first and the near one at z 3 last. They lie 6 apart, so the
  // margin of 4 holds only in that order.
  EXPECT_GT(vertices[indices[queue.Batches()[1].firstIndex]].position.z, vertices[indices.back()].position.z + 4);
}

TEST(ClearCellsTest, AnAreaIsCoveredOnlyWhenEveryCellItTouchesIsClearAndItIsInsideTheSquare) {
  // The first row is the one at the lowest y and a cell is 0.25 wide. The area from (0.1, 0.3) to
  // (0.7, 0.4) touches cells 0 to 2 of the second row, all clear. From (0.1, 0.1) to (0.6, 0.2) it
  // reaches cell 2 of the first row, which is not.
  const ClearCells cells(4, {true, true, false, false,  //
                             true, true, true, false,   //
                             false, false, false, false, false, false, false, false});
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const struct {
    Vec2 low, high;
    bool covered;
  } cases[] = {
      {{0.0f, 0.0f}, {0.49f, 0.49f}, true}, {{0.1f, 0.3f}, {0.7f, 0.4f}, true},    {{0.1f, 0.1f}, {0.6f, 0.2f}, false},
      {{0.6f, 0.6f}, {0.6f, 0.6f}, false},  {{-0.01f, 0.1f}, {0.2f, 0.2f}, false}, {{0.1f, 0.1f}, {0.2f, 1.01f}, false},
      {{0.2f, 0.2f}, {0.1f, 0.1f}, false},  {{nan, 0.1f}, {0.2f, 0.2f}, false},
  };
  for (const auto& [low, high, covered] : cases)
    EXPECT_EQ(cells.Cover(low, high), covered) << low.x << "," << low.y << " to " << high.x << "," << high.y;
  EXPECT_FALSE(ClearCells().Cover({0.1f, 0.1f}, {0.2f, 0.2f}));
  // A grid of side 3 needs 9 cells but gets 8, so it ends up empty even though each of them is
  // clear.
  EXPECT_TRUE(ClearCells(3, std::vector<bool>(8, true)).IsEmpty()) << "a grid of the wrong size vouches for nowhere";
}

TEST_F(RenderDataTest, AShapeFollowsItsTransformAndItsFields) {
  const auto shape = Spawn("Shape: {size: 2}")->GetComponent<Shape>();
  EXPECT_THAT(shape->WorldExtent().max, IsNear(Vec3(1)));
  shape->GetTransform().SetPosition({5, 0, 0});
  EXPECT_THAT(shape->WorldExtent().max, IsNear(Vec3(6, 1, 1)));
  shape->size = Vec3(4);
  shape->OnFieldsChanged();
  EXPECT_THAT(shape->WorldExtent().max, IsNear(Vec3(7, 2, 2)));
}

TEST_F(RenderDataTest, ShadowsMoveByWholeTexelsAsTheCameraTravels) {
  const auto camera = Spawn("{position: [0, 18, -12], rotation: [52, 0, 0], Camera: {}}")->GetComponent<Camera>();
  // Fits the view anew from the camera's present pose at each call, so the checks below can
  // compare results before and after a move.
  const auto sunView = [&] {
    return FitShadowView(camera->GetView(), {{-6, 0, -99}, {6, 3, 99}}, Euler(50, 40, 0) * kForward, 60, 1024)
        .value()
        .WorldToClip();
  };
  // The last column of the matrix is where the world's origin lands. Clip space is 2 wide and the
  // map 1024 texels, so 512 turns one into the other.
  const auto texelOfOrigin = [&] { return Vec2(sunView()[3]) * 512.0f; };
  const Mat4 still = sunView();
  camera->GetTransform().SetLocalEulerAngles({52.002f, 0.001f, 0});
  EXPECT_EQ(sunView(), still) << "a camera that all but holds still leaves the sun's view as it is";
  const Vec2 before = texelOfOrigin();
  camera->GetTransform().SetPosition({0, 18, -11.63f});
  const Vec2 moved = texelOfOrigin() - before;
  // The move has to exceed a texel, or a view that never moved would pass the whole-number check
  // below.
  EXPECT_GT(glm::length(moved), 1);
  EXPECT_LT(glm::distance(moved, glm::round(moved)), 0.02f);
}

TEST_F(RenderDataTest, ACameraMapsTheWorldToPixelsAndKeepsItsWidthOnANarrowScreen) {
  const auto camera = Spawn("{tag: MainCamera, rotation: [0, 90, 0], Camera: {fieldOfView: 90, designAspect: 0.5625}}")
                          ->GetComponent<Camera>();
  EXPECT_EQ(Camera::Main(), camera);
  // The camera looks along +X with -Z to its right. At depth 8 a 90 degree view reaches 8 up and 8
  // * 0.5625 = 4.5 sideways, so this point is the top right corner of a 540 by 960 screen.
  EXPECT_THAT(camera->WorldToScreen({8, 8, -4.5f}), IsNear(Vec3(540, 960, 8)));
  EXPECT_THAT(camera->ScreenToWorld({540, 960, 8}), IsNear(Vec3(8, 8, -4.5f)));
  Screen::SetSize(270, 960);
  // The 4.5 sideways still fills half the width, 135 pixels, which gives 30 pixels per unit. The
  // height is then 480 + 8 * 30 = 720.
  EXPECT_THAT(camera->WorldToScreen({8, 8, -4.5f}), IsNear(Vec3(270, 720, 8)));
  camera->SetEnabled(false);
  EXPECT_FALSE(Camera::Main());
}

TEST_F(RenderDataTest, AWindowOfAnUnsupportedShapeGetsBars) {
  EXPECT_EQ(FitViewport(540, 960), (PixelRect{0, 0, 540, 960}));
  // A wide window keeps 1080 * 3 / 4 = 810 columns with bars of 555 at the sides. The tall one
  // below keeps 300 * 7 / 3 = 700 rows with bars of 150.
  EXPECT_EQ(FitViewport(1920, 1080), (PixelRect{555, 0, 810, 1080}));
  EXPECT_EQ(FitViewport(300, 1000), (PixelRect{0, 150, 300, 700}));
}

TEST_F(RenderDataTest, PicturesLoadUprightAndSurviveAPng) {
  WriteAsset("flag.svg", R"(<svg width="4" height="8"><rect width="4" height="2" fill="#f00"/></svg>)");
  const Ref<Texture> texture = Resources::Load<Sprite>("flag")->GetTexture();
  // Pixel rows count upwards from the foot, so the band at the top of the SVG is found in row 7
  // and row 0 is transparent.
  EXPECT_EQ(texture->Pixels().At(1, 7), kRed);
  EXPECT_EQ(texture->Pixels().At(1, 0).a, 0);
  texture->EditPixels({2, 1, 1, 1}).At(2, 1) = kFaintBlue;

  const Ref<Texture> copy = Texture::Create(2, 2);
  EXPECT_FALSE(copy->Decode("not a picture"));
  // Forty bytes hold the PNG signature and header but no complete image data, so decoding fails
  // after a valid start. The width checked next shows that a failure leaves the old picture in
  // place.
  EXPECT_FALSE(copy->Decode(texture->EncodePng().substr(0, 40)));
  EXPECT_EQ(copy->Width(), 2);
  ASSERT_TRUE(copy->Decode(texture->EncodePng()));
  EXPECT_EQ(copy->Pixels().pixels, texture->Pixels().pixels);

  WriteAsset("broken.png", "nonsense");
  EXPECT_THROW(Resources::Load<Texture>("broken"), DataError);
}

TEST_F(RenderDataTest, APlainCopyAndItsReadBackAreExact) {
  const Ref<Texture> source = Texture::Create(4, 4, kRed);
  source->EditPixels({3, 2, 1, 1}).At(3, 2) = kFaintBlue;
  source->SetReadable(false);
  EXPECT_THROW(source->Pixels(), InvalidOperationError);

  const auto target = RenderTexture::Create(4, 4);
  Graphics::Blit(*source, *target);
  Graphics::SetActiveTarget(target);
  EXPECT_THAT(Graphics::ReadPixels({2, 2, 2, 1}).pixels, testing::ElementsAre(kRed, kFaintBlue));
  // Columns 2 to 4 are asked for, and a target 4 wide ends at column 3.
  EXPECT_THROW(Graphics::ReadPixels({2, 2, 3, 1}), ArgumentError);
}

TEST_F(RenderDataTest, WhatARendererOwnsGoesWithItAndBadTrianglesAreRefused) {
  const auto renderer = Spawn("MeshRenderer: {material: materials/unlit}")->GetComponent<MeshRenderer>();
  const Ref<Material> shared = renderer->SharedMaterial(), own = renderer->OwnMaterial();
  own->SetColor(kBlack);
  EXPECT_EQ(shared->GetColor(), kWhite);
  EXPECT_TRUE(own->unlit);
  EXPECT_EQ(renderer->OwnMaterial(), own);

  const Ref<Mesh> mesh = renderer->OwnMesh();
  mesh->SetVertices(std::array{Vec3(0), kUp, kRight});
  // Indices are checked against the vertices already set, so SetVertices comes first. Three
  // vertices make 3 the first index out of range.
  EXPECT_THROW(mesh->SetTriangles(std::array{0, 1, 3}), ArgumentError);
  mesh->SetTriangles(std::array{0, 1, 2});
  mesh->RecalculateNormals();
  EXPECT_THAT(mesh->GetGeometry().vertices[0].normal, IsNear(-kForward));

  Destroy(renderer->Owner());
  RunFrames(2);
  EXPECT_FALSE(own || mesh);
  EXPECT_TRUE(shared);
}

TEST_F(RenderDataTest, ParticlesAreBornMoveAndDie) {
  const auto system = Spawn(R"(
    rotation: [0, 90, 0]
    ParticleSystem: {burst: 5, rate: 10, duration: 1, lifetime: 2, speed: 3, spread: 0, size: 0})")
                          ->GetComponent<ParticleSystem>();
  RunFrames();
  EXPECT_FALSE(system->IsPlaying());
  system->Play();
  EXPECT_EQ(system->ParticleCount(), 5);
  // At 1.5 seconds the burst of 5 still lives and one second at a rate of 10 has added 10. The
  // oldest have gone 3 * 1.5 = 4.5 along +X, where the rotation turns forward.
  Wait(1.5);
  EXPECT_NEAR(system->ParticleCount(), 15, 1);
  EXPECT_THAT(system->WorldExtent().max, IsNear(Vec3(4.5f, 0, 0)));
  // The last particle is born at about 1 second and lives 2, so the system is finished by 3.1.
  Wait(1.6);
  EXPECT_FALSE(system->IsPlaying());

  system->Play();
  // Stop ends emission but not the particles already born: the burst is still there half a second
  // later, until Clear removes it.
  system->Stop();
  Wait(0.5);
  EXPECT_EQ(system->ParticleCount(), 5);
  system->Clear();
  EXPECT_FALSE(system->IsPlaying());
}

}  // namespace
}  // namespace engine
