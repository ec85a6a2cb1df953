/*
 * Checks what the interface paints without a graphics device. The fixture collects the draw lists,
 * then works out single pixels in software by walking batches and triangles in their order,
 * cutting, sampling and blending them. Tests show a piece of YAML, paint, and look at a few
 * telling points, at the number of batches or at the textures behind them. The later ones follow
 * the shared atlas as it fills, grows and shrinks again, and the pictures that a change of scene
 * lets go. Pixels are read from the last painting, so a change shows only after another.
 */
#include "engine/base/global.h"
#include "engine/render/draw_list.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/interface_test.h"
#include "engine/ui/label.h"
#include "engine/ui/paint/atlas.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/system/canvas_system.h"

namespace engine {
// Stands in the engine's namespace because the test library finds a printer through the namespace
// of the printed type.
void PrintTo(const Rect& rect, std::ostream* out) {
  *out << fmt::format("{{{}, {}, {}, {}}}", rect.x, rect.y, rect.width, rect.height);
}
}  // namespace engine

namespace {

using namespace engine;

class CountedGraphic final : public Graphic {
 public:
  int builds = 0;

 private:
  void BuildMesh(GraphicMesh& mesh, const MeshContext& context) override {
    ++builds;
    // The base still builds the mesh, so the graphic is drawn like any other while it counts.
    Graphic::BuildMesh(mesh, context);
  }
};

/// Reads the overlay's draw list as a renderer would, one pixel at a time, with no GL.
class PaintTest : public InterfaceTest {
 protected:
  void Configure(EngineSetup& setup) override { setup.types.Add<CountedGraphic>(); }

  const DrawList& Paint() {
    // Emptied first, so that the lists hold one painting only. The returned reference points into
    // them and shows the new content after the next call.
    lists.Clear();
    Graphics::OnDrawInterface().Raise(lists);
    return lists.Overlay();
  }

  /// The colour of the pixel at a point from the middle of the screen, painted over black.
  Vec3 Pixel(Vec2 point) {
    // Off the exact centre, so that it lies on no edge between two triangles.
    const Vec2 at = OnScreen(point) + Vec2(0.501f, 0.498f);
    const DrawList& list = lists.Overlay();
    Vec3 result(0);
    for (const DrawList::Batch& batch : list.Batches()) {
      if (batch.clip && !batch.clip->Contains(at)) continue;
      for (std::uint32_t i = batch.firstIndex; i < batch.firstIndex + batch.indexCount; i += 3) {
        const Color color = Sample(list, i, *batch.texture, at);
        // Triangles are blended in the order of the list, each over the result so far. A triangle
        // that misses the point yields a clear colour, and its alpha of 0 changes nothing.
        result = Lerp(result, Vec3(color.ToVec4()), color.a);
      }
    }
    return result;
  }

  /// How much of what lies beneath the pixel with that lower left corner, in screen pixels, the overlay hides.
  float Opacity(Vec2 pixel) {
    const Vec2 at = pixel + Vec2(0.5f);
    const DrawList& list = lists.Overlay();
    // Each layer hides its share of what still shows: two of 0.5 hide 0.5 + 0.5 x 0.5 = 0.75. A
    // single opaque one gives exactly 1, so the test below needs no tolerance.
    float hidden = 0;
    for (const DrawList::Batch& batch : list.Batches()) {
      if (batch.clip && !batch.clip->Contains(at)) continue;
      for (std::uint32_t i = batch.firstIndex; i < batch.firstIndex + batch.indexCount; i += 3)
        hidden += (1 - hidden) * Sample(list, i, *batch.texture, at).a;
    }
    return hidden;
  }

  InterfaceLists lists;

 private:
  static Color Sample(const DrawList& list, std::uint32_t firstIndex, const Texture& texture, Vec2 at) {
    const auto corner = [&](int i) { return list.Vertices()[list.Indices()[firstIndex + i]]; };
    const DrawVertex a = corner(0), b = corner(1), c = corner(2);
    // With two edges of the triangle as columns, the inverse turns the point into its shares along
    // them. It lies inside when neither share is negative and their sum is at most 1.
    const glm::mat2 edges(Vec2(b.position - a.position), Vec2(c.position - a.position));
    // A triangle without area has no inverse and covers no pixel.
    if (glm::determinant(edges) == 0) return kClear;
    const Vec2 share = glm::inverse(edges) * (at - Vec2(a.position));
    if (share.x < 0 || share.y < 0 || share.x + share.y > 1) return kClear;
    // The shares that place the point also blend the texture coordinates. The result is cut to
    // whole texels, so the nearest one is read with no filtering, and the tint is that of the
    // first corner.
    const glm::ivec2 texel = (a.uv + (b.uv - a.uv) * share.x + (c.uv - a.uv) * share.y) * texture.Size();
    return ToColor(texture.Pixels().At(texel.x, texel.y) * a.color);
  }
};

constexpr Vec3 kLit{1}, kDark{0};

TEST_F(PaintTest, APlateHasRoundCornersSharpEdgesAndADarkerLipThatItSinksInto) {
  Show("Start: {rect: {size: 100}, Image: {radius: 20, lip: 10}, Button: {}}");
  Paint();
  EXPECT_THAT(Pixel({0, 49}), IsNear(kLit));
  EXPECT_THAT(Pixel({0, 50}), IsNear(kDark));
  // The corner's circle has its centre at (30, 30), so this point lies about 24 away from it,
  // outside the radius of 20.
  EXPECT_THAT(Pixel({47, 47}), IsNear(kDark));
  EXPECT_NEAR(Pixel({0, -45}).x, 0.74f, 0.01f);

  Down({0, 0});
  Paint();
  // Pressed, the plate moves down over its lip: its top row is bare and the lip's place is bright,
  // while the lower edge stays where it was, between -50 and -51.
  EXPECT_THAT(Pixel({0, 45}), IsNear(kDark));
  EXPECT_GT(Pixel({0, -45}).x, 0.9f);
  EXPECT_GT(Pixel({0, -50}).x, 0.5f);
  EXPECT_THAT(Pixel({0, -51}), IsNear(kDark));

  Up();
  Paint();
  EXPECT_THAT(Pixel({0, 45}), IsNear(kLit));
}

// The screen's cameras leave out what such a rectangle hides, so a pixel of one that lets anything through would show
// a stale picture.
TEST_F(PaintTest, OnlyRectanglesThatAreWhollyOpaqueAreToldToHideTheScene) {
  struct Case {
    const char* graphic;
    std::vector<Rect> opaque;  ///< Screen pixels.
  };
  // A square of 100 in the middle of the screen has its lower left at (220, 430). Rounded by 20,
  // it is told as a cross of two rectangles that keep 22 clear of the corners: 100 - 2 x 22 = 56.
  // Anything see-through, rotated, faded or only partly filled has to tell nothing.
  const Case cases[] = {
      {"rect: {size: 100}, Image: {radius: 20}", {{220, 452, 100, 56}, {242, 430, 56, 100}}},
      {"rect: {size: 100}, Image: {color: navy, radius: 20, border: 6, borderColor: clear}",
       {{223, 452, 94, 56}, {242, 433, 56, 94}}},
      {"rect: {size: [540, 200], position: [0, -430]}, Image: {radius: 64}", {{0, 16, 540, 68}, {66, -50, 408, 200}}},
      {"rect: {size: 100}, Graphic: {}", {{220, 430, 100, 100}}},
      {"rect: {size: 100}, Clip: {}, children: {Inner: {rect: {size: 300}, Graphic: {}}}", {{220, 430, 100, 100}}},
      {"rect: {size: 100}, Image: {color: white 0.9, radius: 20}", {}},
      {"rect: {size: 100}, Image: {color: clear, radius: 20, border: 6, borderColor: gold}", {}},
      {"rect: {size: 100}, Image: {radius: 99, fill: Radial, fillAmount: 0.5}", {}},
      {"rect: {size: 100}, Image: {sprite: ui/icons/ring}", {}},
      {"rect: {size: 100}, rotation: [0, 0, 10], Graphic: {}", {}},
      {"rect: {size: 100}, CanvasGroup: {alpha: 0.5}, Graphic: {}", {}},
  };
  for (const Case& test : cases) {
    Show(std::string("Shown: {") + test.graphic + "}");
    Paint();
    EXPECT_THAT(lists.Opaque(), testing::ElementsAreArray(test.opaque)) << test.graphic;
    // Whatever the expected figures, every pixel at the edges of what is told is painted opaque.
    for (const Rect& rect : lists.Opaque()) {
      for (const Vec2 corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 0), Vec2(1, 1)}) {
        // A pixel is named by its lower left corner, so the last one inside a rectangle lies 1
        // before its maximum.
        const Vec2 pixel = glm::mix(rect.Min(), rect.Max() - 1.0f, corner);
        EXPECT_EQ(Opacity(pixel), 1.0f) << test.graphic << " at " << pixel.x << ", " << pixel.y;
      }
    }
    // Otherwise this canvas would still be painted together with that of the next case.
    DestroyImmediate(screen);
  }
}

TEST_F(PaintTest, AFilledImageShowsItsShareFromTheLeftTheBottomOrClockwiseFromTheTop) {
  struct Case {
    const char* fill;
    float amount;
    const char* quarters;  ///< Clockwise from the upper right.
  };
  // The sampled points lie on the diagonals, at 1/8, 3/8, 5/8 and 7/8 of the way round. Hence 0.1
  // lights none, 0.15 the first, and 0.7, which is past 0.625 but short of 0.875, three of them.
  for (const Case& fill : {Case{"Horizontal", 0.5f, "..##"}, Case{"Vertical", 0.5f, ".##."}, Case{"Radial", 0, "...."},
                           Case{"Radial", 0.1f, "...."}, Case{"Radial", 0.15f, "#..."}, Case{"Radial", 0.5f, "##.."},
                           Case{"Radial", 0.7f, "###."}, Case{"Radial", 1, "####"}}) {
    // A shape drawn from its radius and a sprite must be filled alike.
    for (const std::string look : {"radius: 99", "sprite: ui/icons/ring"}) {
      Show("Aim: {rect: {size: 128}, Image: {" + look + ", fill: " + fill.fill + "}}");
      At<Image>("Aim").SetFillAmount(fill.amount);
      Paint();
      std::string quarters;
      for (const Vec2 way : {Vec2(1, 1), Vec2(1, -1), Vec2(-1, -1), Vec2(-1, 1)}) {
        quarters += Pixel(way * 40.0f).x > 0.5f ? '#' : '.';
      }
      EXPECT_EQ(quarters, fill.quarters) << look << ", " << fill.fill << " " << fill.amount;
      DestroyImmediate(screen);
    }
  }
}

TEST_F(PaintTest, GroupsFadeClipsCutAndSortOrdersOutrankTheTree) {
  Show(
      R"(Faded: {CanvasGroup: {alpha: 0.5}, children: {Half: {rect: {size: 20}, Image: {}, CanvasGroup: {alpha: 0.5}}}},
          Window: {rect: {size: 20, position: [100, 0]}, Clip: {}, children: {Large: {rect: {size: 60}, Image: {}}}},
          Raised: {rect: {size: 20, position: [200, 0]}, Image: {}, Canvas: {sortOrder: 1}},
          Later: {rect: {size: 20, position: [200, 0]}, Image: {color: black}})");
  Paint();
  // The two groups multiply to 0.5 x 0.5 = 0.25. Window spans 90 to 110, so Large is seen at 105
  // but not at 115, although it reaches to 130. Raised stands before Later in the tree and would
  // be covered by it without its sort order.
  EXPECT_NEAR(Pixel({0, 0}).x, 0.25f, 0.01f);
  EXPECT_THAT(Pixel({105, 0}), IsNear(kLit));
  EXPECT_THAT(Pixel({115, 0}), IsNear(kDark));
  EXPECT_THAT(Pixel({200, 0}), IsNear(kLit));
}

TEST_F(PaintTest, APanelEasesInEachTimeItIsShownWithoutItsTransformMoving) {
  Show("Panel: {rect: {size: 200}, Image: {}, Motion: {kind: Pop}}");
  for (int showing = 0; showing < 2; ++showing) {
    Paint();
    // The panel is painted smaller than it is as it appears, while its bounds already have the
    // full width.
    EXPECT_THAT(Pixel({98, 0}), IsNear(kDark));
    EXPECT_EQ(BoundsOf("Panel").width, 200);
    Wait(0.4);
    Paint();
    EXPECT_THAT(Pixel({98, 0}), IsNear(kLit));
    // Hiding and showing it again has to start the motion afresh, so the second round expects the
    // same as the first.
    At("Panel").Owner().SetActive(false);
    At("Panel").Owner().SetActive(true);
  }
}

TEST_F(PaintTest, AnOutlineSurroundsItsText) {
  Show("Bar: {Label: {text: I, size: 100, outline: 0.1, outlineColor: '#ff0000'}}");
  Paint();
  EXPECT_THAT(Pixel({0, 0}), IsNear(kLit));
  for (const Vec2 beside : {Vec2(14, 0), Vec2(-14, 0), Vec2(0, 41), Vec2(0, -41)}) {
    EXPECT_THAT(Pixel(beside), IsNear(Vec3(1, 0, 0)));
  }
  EXPECT_THAT(Pixel({25, 0}), IsNear(kDark));
}

TEST_F(PaintTest, AnIconKeepsItsProportionsAndCanBeOutlined) {
  Show("Pause: {rect: {size: [400, 128]}, Image: {sprite: ui/icons/pause, border: 4, borderColor: '#ff0000'}}");
  Paint();
  // Stretched across the 400 units of its rectangle, the icon would reach far beyond x = 44, where
  // the paint must already have ended.
  EXPECT_THAT(Pixel({39, 0}), IsNear(kLit));
  EXPECT_THAT(Pixel({43, 0}), IsNear(Vec3(1, 0, 0)));
  EXPECT_THAT(Pixel({44, 0}), IsNear(kDark));
}

// A window shrunk to a few pixels lays icons out at less than one: at none, where an icon keeps its proportions and is
// rounded to whole pixels, or at a sliver of one, where it is stretched.
TEST_F(PaintTest, AnOutlinedIconLaidOutAtLessThanAPixelIsPaintedWithoutAnError) {
  struct Case {
    std::string_view size;
    bool stretch;
  };
  for (const auto [size, stretch] : {Case{"[128, 0.3]", false}, Case{"[0.3, 0.3]", false},
                                     Case{"[0.00001, 0.00001]", true}, Case{"[128, 0.00001]", true}}) {
    SCOPED_TRACE(size);
    Show(fmt::format("Pause: {{rect: {{size: {}}}, Image: {{sprite: ui/icons/pause, stretch: {}, border: 4, lip: 4}}}}",
                     size, stretch));
    Paint();
    EXPECT_THAT(TakeExceptions(), testing::IsEmpty());
    DestroyImmediate(screen);
  }
}

TEST_F(PaintTest, TheWholeKitIsOneDrawCallAndOnlyAForeignTextureBreaksIt) {
  Show("Video: {RawImage: {}}, Shade: {Image: {}}");
  for (const std::string& piece : Resources::List("ui/kit")) {
    Instantiate(Resources::Load<Template>(piece), screen->GetTransform());
  }
  Wait(1);
  // An image without a texture of its own does not break the batch. Once Video has one there are
  // two batches and not three, as Video is the first child and everything else follows it.
  EXPECT_EQ(Paint().Batches().size(), 1u);

  const Ref<Texture> frame = Texture::Create(4, 4);
  At<RawImage>("Video").SetTexture(frame);
  EXPECT_EQ(Paint().Batches().size(), 2u);
  DestroyImmediate(frame);
  EXPECT_EQ(Paint().Batches().size(), 1u);
}

TEST_F(PaintTest, APictureLargerThanHalfTheAtlasIsDrawnFromItsOwnTexture) {
  constexpr auto kPicture = R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="64">
    <rect width="{0}" height="64" fill="#fff"/></svg>)";
  // Exactly half the atlas's width still goes into the atlas; a single pixel more gives the
  // picture its own texture, hence the two batches.
  const int half = Global<Atlas>().GetTexture()->Width() / 2;
  WriteAsset("ui/wide.svg", fmt::format(kPicture, half + 1));
  WriteAsset("ui/half.svg", fmt::format(kPicture, half));
  Show(
      "Wide: {rect: {size: [500, 64], position: [0, 100]}, Image: {sprite: ui/wide}}, "
      "Half: {rect: {size: [500, 64], position: [0, -100]}, Image: {sprite: ui/half}}");
  const DrawList& list = Paint();
  ASSERT_EQ(list.Batches().size(), 2u);
  EXPECT_EQ(list.Batches()[0].texture, Resources::Load<Sprite>("ui/wide")->GetTexture());
  EXPECT_EQ(list.Batches()[1].texture, Global<Atlas>().GetTexture());
  for (const float y : {100, -100}) EXPECT_THAT(Pixel({0, y}), IsNear(kLit)) << y;
}

TEST_F(PaintTest, AMeshIsBuiltOnlyWhenItIsDrawnInViewAndHasChanged) {
  Show("Near: {rect: {size: 20}, CountedGraphic: {}}, Far: {rect: {size: 20, position: [0, 900]}, CountedGraphic: {}}");
  // A reference to the counter itself, so it follows the later paintings.
  const int& builds = At<CountedGraphic>("Near").builds;
  EXPECT_EQ(builds, 0);
  Paint();
  // Moving alone must not build the mesh again, while the new size further down must. Far lies at
  // y = 900, well above the screen's upper edge at 480, and is never built.
  At("Near").SetAnchoredPosition({50, 50});
  Paint();
  EXPECT_EQ(builds, 1);
  At("Near").SetSize({30, 30});
  Paint();
  EXPECT_EQ(builds, 2);
  EXPECT_EQ(At<CountedGraphic>("Far").builds, 0);
}

TEST_F(PaintTest, TextStaysRightWhenTheAtlasFillsUpAndStartsAgain) {
  Show("Steady: {Label: {text: I, size: 100}}, Growing: {rect: {size: 200, position: [0, 300]}, Label: {text: W}}");
  Atlas small(256);
  Painter painter;
  for (float size = 60; size < 100; ++size) {
    At<Label>("Growing").SetFontSize(size);
    lists.Clear();
    painter.Paint(Global<CanvasSystem>().CollectGraphics(), small, lists);
    for (const float y : {-30, 0, 30}) ASSERT_THAT(Pixel({0, y}), IsNear(kLit)) << size;
  }
  EXPECT_GT(small.Generation(), 2);
  EXPECT_EQ(small.GetTexture()->Width(), 256);
}

TEST_F(PaintTest, TheAtlasGrowsOnlyForAFrameThatDoesNotFitAndReturnsWhenFullAgainOrAfterALongerWhileEachTime) {
  Show(
      "Steady: {Label: {text: I, size: 100}}, Many: {rect: {size: [2000, 150], position: [0, 300]}, "
      "Label: {text: ABCDEFGHKMNOPQRSUVXYZ, size: 100}}");
  Atlas small(256);
  Painter painter;
  const auto paint = [&](int frames) {
    for (int i = 0; i < frames; ++i) {
      lists.Clear();
      painter.Paint(Global<CanvasSystem>().CollectGraphics(), small, lists);
    }
  };
  const auto expectSteadyLit = [&] {
    for (const float y : {-30, 0, 30}) EXPECT_THAT(Pixel({0, y}), IsNear(kLit));
  };
  paint(1);
  EXPECT_EQ(small.GetTexture()->Width(), 512);
  expectSteadyLit();
  // It tries its first side, which the frame still does not fit.
  const int generation = small.Generation();
  // Within these frames the generation rises at least twice: once for the attempt at the first
  // side and once for growing back.
  paint(600);
  EXPECT_GE(small.Generation(), generation + 2);
  EXPECT_EQ(small.GetTexture()->Width(), 512);
  expectSteadyLit();

  At<Label>("Many").SetText("W");
  // The single letter would fit the first side, but the atlas returns to it only when it is full
  // again, so new sizes are painted until it is.
  for (float size = 60; size < 100 && small.GetTexture()->Width() > 256; ++size) {
    At<Label>("Many").SetFontSize(size);
    paint(1);
  }
  EXPECT_EQ(small.GetTexture()->Width(), 256);
  expectSteadyLit();

  // It has grown twice in this scene, so the third time it waits four times as long.
  small.Grow();
  // Four times 600 is 2400 frames: after 2399 the atlas is still large, and one more brings it
  // back.
  paint(2399);
  EXPECT_EQ(small.GetTexture()->Width(), 512);
  paint(1);
  EXPECT_EQ(small.GetTexture()->Width(), 256);
  expectSteadyLit();
}

TEST_F(PaintTest, AGrownAtlasReturnsToItsFirstSideForTheNextScene) {
  WriteAsset("scenes/next.yaml", R"(children:
    Screen: {rect: {}, Canvas: {referenceSize: [540, 960]}, children: {Steady: {Label: {text: I, size: 100}}}})");
  Show("Old: {Label: {text: W}}");
  Atlas& atlas = Global<Atlas>();
  Paint();
  const int side = atlas.GetTexture()->Width();
  // Grown by hand, so the test needs no text that overflows the real atlas. The first scene still
  // paints with the double side; only the load may reduce it.
  atlas.Grow();
  Paint();
  EXPECT_EQ(atlas.GetTexture()->Width(), 2 * side);

  Scenes::Load("next");
  RunFrames();
  Paint();
  EXPECT_EQ(atlas.GetTexture()->Width(), side);
  for (const float y : {-30, 0, 30}) EXPECT_THAT(Pixel({0, y}), IsNear(kLit));
}

TEST_F(PaintTest, AReplacedScenesPicturesGoOnceNothingAliveUsesThemAndTheOthersStillDraw) {
  constexpr auto kPicture = R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="64">
    <rect width="{0}" height="64" fill="#fff"/></svg>)";
  // Just too wide for the atlas, so each picture has its own texture, whose end can be watched.
  const int wide = Global<Atlas>().GetTexture()->Width() / 2 + 1;
  for (const char* name : {"old", "cut", "shared", "held", "spare"})
    WriteAsset(fmt::format("ui/{}.svg", name), fmt::format(kPicture, wide));
  constexpr auto kScene =
      "children: {{Screen: {{rect: {{}}, Canvas: {{referenceSize: [540, 960]}}, children: {{{}}}}}}}";
  // The pieces go in as arguments and keep their single braces, while those of the template itself
  // have to be doubled.
  WriteAsset("scenes/first.yaml", fmt::format(kScene,
                                              "Old: {rect: {size: [500, 64], position: [0, 100]}, "
                                              "Image: {sprite: ui/old}}, Shared: {rect: {size: [500, 64]}, "
                                              "Image: {sprite: ui/shared}}, Cut: {Image: {sprite: ui/part}}"));
  // A sprite of a data file goes like one of a picture file, and so does the texture that only it used.
  WriteAsset("ui/part.yaml", "{type: Sprite, texture: ui/cut, rect: [0, 0, 4, 4]}");
  WriteAsset("scenes/second.yaml",
             fmt::format(kScene, "Shared: {rect: {size: [500, 64]}, Image: {sprite: ui/shared}}"));
  WriteAsset("scenes/extra.yaml", "children: {Empty: {}}");

  Scenes::Load("first");
  RunFrames();
  // The test's own references do not count as use: old and part turn false below although these
  // variables are still in scope.
  const Ref<Sprite> old = Resources::Load<Sprite>("ui/old");
  const Ref<Texture> oldTexture = old->GetTexture();
  const Ref<Sprite> shared = Resources::Load<Sprite>("ui/shared");
  const Ref<Sprite> part = Resources::Load<Sprite>("ui/part");
  const Ref<Texture> partTexture = part->GetTexture();
  // Pictures that an asset or a kept object holds outlive the scene that loaded them.
  const Ref<Material> material = Resources::Create<Material>();
  material->texture = Resources::Load<Texture>("ui/held");
  // This image stands under no canvas, so it holds its picture without adding a batch to the
  // painting below.
  KeepAcrossScenes(*Spawn("{rect: {}, Image: {sprite: ui/spare}}"));
  const Ref<Sprite> spare = Resources::Load<Sprite>("ui/spare");

  // An additive load replaces nothing, so it lets nothing go.
  Scenes::Load("extra", LoadMode::Additive);
  RunFrames();
  EXPECT_TRUE(old && oldTexture);

  // Old and part were used by the first scene alone and have to go together with their textures.
  // The second scene shows shared too, so that one must stay throughout.
  Scenes::Load("second");
  RunFrames();
  EXPECT_FALSE(old);
  EXPECT_FALSE(oldTexture);
  EXPECT_FALSE(part);
  EXPECT_FALSE(partTexture);
  ASSERT_TRUE(shared && shared->GetTexture());
  EXPECT_TRUE(material->texture);
  EXPECT_TRUE(spare && spare->GetTexture());
  const DrawList& list = Paint();
  ASSERT_EQ(list.Batches().size(), 1u);
  EXPECT_EQ(list.Batches()[0].texture, shared->GetTexture());
  EXPECT_THAT(Pixel({0, 0}), IsNear(kLit));

  // What went is read again from its file when it is next wanted.
  const Ref<Sprite> again = Resources::Load<Sprite>("ui/old");
  ASSERT_TRUE(again);
  EXPECT_EQ(again->Size(), Vec2(wide, 64));
}

TEST_F(PaintTest, AWorldCanvasIsDrawnInTheSceneAndCanFaceTheCamera) {
  Spawn("{tag: MainCamera, rotation: [90, 0, 0], Camera: {}}");
  Spawn(
      "{position: [5, 2, 0], children: {Pips: {rect: {size: 2}, Canvas: {mode: World, faceCamera: true}, Image: {}}}}");
  // Nothing goes to the overlay, as the canvas has a list of its own in the world.
  EXPECT_TRUE(Paint().Vertices().empty());
  const std::vector<DrawVertex>& corners = lists.World(0).Vertices();
  ASSERT_EQ(corners.size(), 4u);
  // The camera looks straight down, so a canvas that faces it lies flat: its 2 units of height run
  // along z from -1 to 1, while y stays at 2 for the corners.
  EXPECT_THAT(corners[0].position, IsNear(Vec3(4, 2, -1)));
  EXPECT_THAT(corners[2].position, IsNear(Vec3(6, 2, 1)));
}

}  // namespace
