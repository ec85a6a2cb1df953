/*
 * Checks a packer that puts rectangles into a square one at a time and refuses those it has no
 * room for. PlaceAll feeds it a list of sizes and tests each answer against the square's edges and
 * the places given before it, so the table tests need to compare only how many were placed and how
 * full the square is. Cases that can be worked out by hand come first, then one long list of real
 * sizes in four orders. A Skyline keeps what it has placed, so each case starts with a new one.
 */
#include "engine/ui/paint/skyline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

using namespace engine;

// Rectangles end just before their far edge, so neighbours that touch do not overlap: with one at
// x 0, 64 wide, and the next at x 64, the second comparison is 64 < 64 and fails. With <= a
// perfect tiling would count as a collision.
bool Overlap(const PixelRect& a, const PixelRect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

/// Places each size in turn and checks that every place lies inside the square and clear of the others.
std::vector<PixelRect> PlaceAll(Skyline& skyline, const std::vector<glm::ivec2>& sizes) {
  std::vector<PixelRect> placed;
  for (const glm::ivec2 size : sizes) {
    const std::optional<PixelRect> place = skyline.Place(size);
    // A refusal is no failure here: it shows only as a shorter result, and the sizes after it
    // still get their turn.
    if (!place) continue;
    // The size must come back unturned: a 60 × 10 placed as 10 × 60 would fail.
    EXPECT_EQ(glm::ivec2(place->width, place->height), size);
    // EXPECT rather than ASSERT, which returns without a value and so cannot stand in a function
    // that returns one.
    EXPECT_TRUE(place->x >= 0 && place->y >= 0 && place->x + place->width <= skyline.Side() &&
                place->y + place->height <= skyline.Side())
        << place->x << ", " << place->y;
    for (const PixelRect& other : placed) EXPECT_FALSE(Overlap(*place, other)) << place->x << ", " << place->y;
    placed.push_back(*place);
  }
  return placed;
}

// The count must not be negative: it becomes an unsigned length, and the vector would throw.
std::vector<glm::ivec2> Repeat(int count, glm::ivec2 size) { return std::vector<glm::ivec2>(count, size); }

std::vector<glm::ivec2> Join(std::initializer_list<std::vector<glm::ivec2>> parts) {
  std::vector<glm::ivec2> joined;
  for (const auto& part : parts) joined.insert(joined.end(), part.begin(), part.end());
  return joined;
}

TEST(SkylineTest, WhatFitsIsPlacedWithoutOverlapAndWhatDoesNotIsRefused) {
  struct Case {
    const char* name;
    int side;
    std::vector<glm::ivec2> sizes;
    std::size_t placed;
    float fill;
  };
  // The accepted sizes cover the whole square in each case but the last, so a fill of 1 means that
  // no pixel is lost: 64 × 128 and eight of 64 × 16 make 16384, which is 128². The side of 0 asks
  // for a fill of 0 where covered over whole would be 0 / 0.
  const Case cases[] = {
      {"equal squares tile it", 256, Repeat(16, {64, 64}), 16, 1},
      {"one square more than room", 256, Repeat(17, {64, 64}), 16, 1},
      {"a tall one beside rows of flat ones", 128, Join({{{64, 128}}, Repeat(8, {64, 16})}), 9, 1},
      {"flat ones first, then a wide one above them", 128, Join({Repeat(8, {64, 16}), {{128, 64}}}), 9, 1},
      {"narrow ones fill the gaps that wide ones leave", 100, Join({Repeat(3, {30, 100}), Repeat(10, {10, 10})}), 13,
       1},
      {"too wide, too tall, empty", 64, {{65, 1}, {1, 65}, {0, 4}, {4, 0}, {64, 64}}, 1, 1},
      {"nothing fits a square with no side", 0, {{1, 1}}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Skyline skyline(c.side);
    EXPECT_EQ(PlaceAll(skyline, c.sizes).size(), c.placed);
    EXPECT_FLOAT_EQ(skyline.Fill(), c.fill);
  }
}

TEST(SkylineTest, ASmallOneStillFitsOnceALargerOneHasBeenRefused) {
  Skyline skyline(100);
  // These leave a column of 40 × 40 and a strip of 60 × 10. A 50 × 11 is too wide for the one and
  // too tall for the other.
  PlaceAll(skyline, {{100, 60}, {60, 30}});
  EXPECT_FALSE(skyline.Place({50, 11}));
  EXPECT_TRUE(skyline.Place({40, 40}));
  EXPECT_TRUE(skyline.Place({60, 10}));
  // The accepted areas are 6000 + 1800 + 1600 + 600 = 10000, the whole square, so not even one
  // pixel is left.
  EXPECT_FALSE(skyline.Place({1, 1}));
}

/// The entries of the frame of a whole building that needs the most room, the new weapon's panel over the home screen,
/// each with the gap that keeps it from its neighbours: its glyphs, discs and pictures (the light's rays at 512 × 512)
/// in the order that the atlas keeps them, the pictures last. Shelves of rounded heights could not fit them in 1024².
const std::vector<glm::ivec2> kLargestFrame = {
    {27, 26},  {32, 32}, {30, 29}, {36, 35}, {13, 15}, {14, 16},   {17, 20}, {18, 26}, {18, 26},   {23, 32}, {23, 32},
    {13, 15},  {17, 19}, {9, 13},  {25, 22}, {24, 26}, {24, 26},   {29, 32}, {28, 32}, {28, 26},   {33, 32}, {18, 22},
    {21, 26},  {26, 32}, {25, 29}, {30, 35}, {11, 15}, {14, 19},   {16, 20}, {20, 24}, {21, 29},   {27, 35}, {19, 23},
    {23, 27},  {24, 29}, {24, 29}, {30, 35}, {30, 35}, {38, 26},   {43, 32}, {10, 11}, {12, 15},   {10, 11}, {14, 16},
    {15, 16},  {11, 15}, {11, 11}, {14, 15}, {12, 11}, {12, 11},   {11, 11}, {12, 12}, {15, 16},   {16, 16}, {17, 17},
    {17, 17},  {21, 21}, {21, 21}, {12, 14}, {10, 15}, {13, 19},   {15, 22}, {16, 24}, {20, 28},   {7, 22},  {8, 22},
    {7, 24},   {11, 28}, {14, 18}, {17, 22}, {17, 24}, {21, 28},   {17, 11}, {11, 11}, {15, 16},   {12, 11}, {14, 15},
    {12, 11},  {17, 16}, {11, 14}, {14, 18}, {11, 14}, {17, 22},   {21, 26}, {8, 11},  {10, 15},   {8, 11},  {11, 17},
    {16, 21},  {11, 13}, {15, 17}, {13, 16}, {14, 17}, {18, 21},   {9, 14},  {13, 21}, {13, 22},   {17, 26}, {11, 11},
    {11, 12},  {15, 16}, {11, 10}, {12, 11}, {14, 12}, {16, 16},   {16, 14}, {20, 18}, {17, 15},   {21, 19}, {23, 21},
    {29, 27},  {12, 14}, {14, 15}, {17, 19}, {18, 22}, {22, 26},   {6, 5},   {10, 9},  {11, 19},   {15, 23}, {47, 85},
    {62, 100}, {15, 18}, {17, 22}, {58, 79}, {74, 95}, {12, 16},   {15, 20}, {13, 18}, {13, 18},   {16, 22}, {16, 22},
    {20, 29},  {25, 35}, {52, 77}, {67, 93}, {13, 18}, {17, 22},   {14, 19}, {18, 23}, {16, 20},   {20, 24}, {16, 22},
    {20, 26},  {55, 78}, {71, 94}, {12, 16}, {16, 20}, {16, 20},   {16, 20}, {20, 24}, {21, 24},   {13, 15}, {14, 16},
    {16, 20},  {10, 12}, {12, 14}, {12, 16}, {16, 20}, {14, 18},   {17, 22}, {14, 19}, {15, 19},   {18, 23}, {18, 23},
    {14, 19},  {18, 23}, {5, 15},  {5, 17},  {5, 17},  {9, 21},    {8, 21},  {7, 22},  {7, 24},    {11, 28}, {15, 18},
    {17, 22},  {23, 22}, {26, 26}, {23, 22}, {26, 26}, {22, 23},   {26, 26}, {22, 23}, {25, 26},   {22, 22}, {26, 26},
    {19, 19},  {23, 23}, {29, 29}, {31, 31}, {35, 35}, {37, 37},   {41, 41}, {41, 41}, {45, 45},   {47, 47}, {49, 49},
    {53, 53},  {55, 55}, {59, 59}, {67, 67}, {69, 69}, {513, 513}, {27, 27}, {31, 31}, {39, 39},   {51, 51}, {55, 55},
    {39, 39},  {45, 45}, {49, 49}, {21, 21}, {24, 24}, {29, 29},   {36, 36}, {37, 37}, {129, 129}, {24, 24}, {36, 36},
    {40, 40},  {41, 41}, {45, 45}, {41, 41}, {45, 45}, {27, 27},   {31, 31}, {32, 32}, {36, 36}};

TEST(SkylineTest, TheLargestFrameOfABuildingFitsTheFirstSideInAnyOrderWithRoomLeftForMore) {
  struct Order {
    const char* name;
    std::vector<glm::ivec2> sizes;
  };
  std::vector<glm::ivec2> largestFirst = kLargestFrame;
  // Sorts by area, so 513 × 513 leads. Being stable, it keeps equal areas in the atlas's order.
  std::ranges::stable_sort(largestFirst, std::greater<>(), [](glm::ivec2 size) { return size.x * size.y; });
  const Order orders[] = {
      {"as kept", kLargestFrame},
      {"reversed", {kLargestFrame.rbegin(), kLargestFrame.rend()}},
      {"largest first", largestFirst},
      {"largest last", {largestFirst.rbegin(), largestFirst.rend()}},
  };
  for (const Order& order : orders) {
    SCOPED_TRACE(order.name);
    Skyline skyline(1024);
    // Ends the test at the first order that leaves an entry out, since the fill below means
    // something only with the whole frame in place.
    ASSERT_EQ(PlaceAll(skyline, order.sizes).size(), order.sizes.size());
    // What is lost under overhangs stays small: a frame of the Chinese interface's glyphs still finds room.
    while (skyline.Place({25, 26})) {
    }
    // The loop must end, as each place takes 650 of 1048576 pixels: at most 1613 passes.
    EXPECT_GT(skyline.Fill(), 0.8f);
  }
}

}  // namespace
