/*
 * Lays out small interfaces written as YAML and compares the resulting positions and sizes with
 * figures worked out by hand. A test changes a child, a window or a text and mostly runs a frame
 * so that the layouts can respond. Centres are measured from the middle of the screen.
 */
#include "engine/render/screen.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/interface_test.h"
#include "engine/ui/label.h"
#include "engine/ui/linear_layout.h"
#include "engine/ui/scroll_bar.h"

namespace {

using namespace engine;

class LayoutTest : public InterfaceTest {
 protected:
  /// From the middle of the screen.
  Vec2 CentreOf(std::string_view path) { return BoundsOf(path).Center() - OnScreen({0, 0}); }
};

TEST_F(LayoutTest, AScreenStaysWholeAndFillsWindowsOfAnyShape) {
  screen = Spawn("{base: ui/kit/screen, children: {Corner: {rect: {anchor: top-right, pivot: 1, size: 108}}}}");
  struct Case {
    Vec2 window;
    Vec2 canvas;
    float pixels;
  };
  // The smaller ratio of window to 1080 x 1920 sets the scale. For 450 x 1050 that is 450 / 1080,
  // so the canvas is 1050 x 1080 / 450 = 2520 high and 108 units take 45 pixels.
  for (const Case& shape : {Case{{540, 960}, {1080, 1920}, 54}, Case{{450, 1050}, {1080, 2520}, 45},
                            Case{{1440, 1920}, {1440, 1920}, 108}}) {
    Screen::SetSize(static_cast<int>(shape.window.x), static_cast<int>(shape.window.y));
    RunFrames();
    EXPECT_THAT(At(".").Size(), IsNear(shape.canvas));
    EXPECT_THAT(BoundsOf("Corner").Max(), IsNear(shape.window));
    EXPECT_THAT(BoundsOf("Corner").Size(), IsNear(Vec2(shape.pixels)));
  }
}

TEST_F(LayoutTest, ARowFollowsChildrenThatGrowHideAndChangePlaces) {
  Show(R"(Row: {rect: {size: [400, 100]}, RowLayout: {spacing: 10},
                children: {A: {rect: {size: 40}}, B: {rect: {size: [100, 20], pivot: 0}}}})");
  // Together 40 + 10 + 100 = 150 units, centred, run from -75 to 75: A's middle is -55 and B's is
  // 25, whatever B's pivot. With A at 60 and last, the row starts at -85 and A's middle is 55.
  EXPECT_THAT(CentreOf("Row/A"), IsNear(Vec2(-55, 0)));
  EXPECT_THAT(CentreOf("Row/B"), IsNear(Vec2(25, 0)));

  At("Row/A").SetSize({60, 60});
  At("Row/A").SetAsLastSibling();
  RunFrames();
  EXPECT_THAT(CentreOf("Row/A"), IsNear(Vec2(55, 0)));

  At("Row/A").Owner().SetActive(false);
  RunFrames();
  EXPECT_THAT(CentreOf("Row/B"), IsNear(Vec2(0, 0)));
}

TEST_F(LayoutTest, ALayoutLeavesItsChildrenAloneUntilSomethingChanges) {
  Show("Row: {RowLayout: {}, children: {A: {rect: {size: 40}}}}");
  At("Row/A").SetLocalPosition({7, 0, 0});
  RunFrames(2);
  EXPECT_THAT(CentreOf("Row/A"), IsNear(Vec2(7, 0)));
}

TEST_F(LayoutTest, NestedLayoutsThatFitTheirChildrenSettleInOneFrame) {
  Show(R"(Column: {rect: {size: 200, pivot: [0.5, 1]}, ColumnLayout: {fit: true, align: TopLeft, padding: [5, 1, 0, 2]},
                   children: {Inner: {rect: {size: 50}, ColumnLayout: {fit: true}, children: {A: {rect: {size: 30}}}},
                              Last: {rect: {size: 20}}}})");
  At("Column/Inner/A").SetSize({30, 70});
  RunFrames();
  // Inner grows to the 70 of A; with Last's 20 and paddings of 1 below and 2 above, that makes 93.
  // Last's middle is then 2 + 70 + 10 = 82 below the top edge.
  EXPECT_FLOAT_EQ(At("Column").Size().y, 93);
  EXPECT_THAT(CentreOf("Column/Last"), IsNear(Vec2(-85, -82)));
}

TEST_F(LayoutTest, AGridBreaksItsRowsByCountOrByWidth) {
  struct Case {
    const char* constraint;
    Vec2 fifthCell;
  };
  // The grid's top left is (-160, 160). With no count given, three columns of 100 and two gaps of
  // 10 just fill its 320, so the fifth cell is the middle one of the second row.
  for (const auto& [constraint, fifthCell] :
       {Case{"columns: 2", {-110, 15}}, Case{"rows: 1", {330, 135}}, Case{"columns: 0", {0, 75}}}) {
    SCOPED_TRACE(constraint);
    Show(
        "Grid: {rect: {size: 320}, children: {Cell$n: {repeat: 7}}, GridLayout: {cellSize: [100, 50], spacing: 10, "
        "align: TopLeft, " +
        std::string(constraint) + "}}");
    EXPECT_THAT(CentreOf("Grid/Cell5"), IsNear(fifthCell));
    EXPECT_THAT(At("Grid/Cell5").Size(), IsNear(Vec2(100, 50)));
  }
}

TEST_F(LayoutTest, AnIconAndItsTextStayCentredTogetherAsTheTextChanges) {
  Show("Price: {base: ui/kit/amount, with: {text: '5'}}");
  const float iconBefore = CentreOf("Price/Icon").x;
  At<Label>("Price/Label").SetText("123.4k");
  RunFrames();
  EXPECT_LT(CentreOf("Price/Icon").x, iconBefore - 40);
  // The icon's left edge and the text's right edge add up to twice the screen's middle, 2 x 270,
  // only if the pair is centred.
  EXPECT_NEAR(BoundsOf("Price/Icon").x + BoundsOf("Price/Label").Max().x, 540, 0.01f);
}

TEST_F(LayoutTest, AGaugeFillsItsShareOfTheTrack) {
  Show("Damage: {base: ui/kit/gauge}");
  At<ScrollBar>("Damage").SetSize(0.3f);
  EXPECT_FLOAT_EQ(BoundsOf("Damage/Fill").x, BoundsOf("Damage").x);
  EXPECT_NEAR(BoundsOf("Damage/Fill").width, 90, 0.01f);
}

}  // namespace
