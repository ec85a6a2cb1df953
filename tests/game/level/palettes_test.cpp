/*
 * Checks each colour palette against the game it dresses. The first test casts rays at the
 * furniture's colliders and compares them with the outlines of the palette's props; the second
 * makes a boss under each palette and looks at which of his pieces are active. Both take the
 * palettes from the scene's `ColorController`, so `BeginAt` has to come first.
 */
#include <set>

#include "engine/assets/resources.h"
#include "engine/assets/template.h"
#include "engine/physics/physics.h"
#include "engine/render/geometry/baked_shape.h"
#include "engine/render/shape.h"
#include "game/level/presentation/color_controller.h"
#include "game/level/presentation/color_palette.h"
#include "run_test.h"

namespace {

using engine::Resources;
using engine::Shape;
using engine::Template;
using engine::Vec3;
using PaletteTest = RunTest;

// Covers the parts of the root's own shape, in the prop's own space; shapes on children are not
// counted.
engine::Extent OutlineOf(const Template& prop) {
  engine::Extent outline;
  const auto shape = engine::BakedShape::Of(prop.Root()->GetComponent<Shape>()->parts);
  for (const engine::Vertex& vertex : shape->At({}).vertices) outline.Add(vertex.position);
  return outline;
}

TEST_F(PaletteTest, WhatLooksLikeCoverIsCoverInEveryPalette) {
  constexpr float kSlack = 0.12f, kReach = 3, kLowestTop = 1.1f;
  BeginAt(1, 1);
  Vec3 place{100, 0, 0};
  for (const auto& [slot, prop] : {std::pair{"rooms/furniture/desk", &ColorPalette::props1Cube},
                                   {"rooms/furniture/block", &ColorPalette::props2Cube},
                                   {"rooms/furniture/high", &ColorPalette::props3High}}) {
    // The pieces stand 10 apart and the rays start 3 from the centre, so none meets the
    // neighbouring piece.
    place.z += 10;
    engine::Instantiate(Resources::Load<Template>(slot), place, engine::Euler(Vec3(0)));
    for (const Vec3& side : {Vec3(1, 0, 0), Vec3(-1, 0, 0), Vec3(0, 0, 1), Vec3(0, 0, -1)}) {
      // The ray starts 3 out at height 1 and runs back to the centre. A hit after 2.4 puts the
      // collider's face 0.6 from the centre.
      const auto hit =
          engine::Physics::Raycast(place + Vec3(0, 1, 0) + side * kReach, -side, kReach, engine::LayerMask::All());
      ASSERT_TRUE(hit) << slot;
      for (const auto& palette : engine::FindObjectOfType<ColorController>()->colorPalettes) {
        const engine::Extent outline = OutlineOf(*((*palette).*prop));
        // Of the two corners, the larger product is the face on this side: for side -x and a min.x
        // of -0.6 it is 0.6.
        const float drawn = std::max(glm::dot(outline.min, side), glm::dot(outline.max, side));
        EXPECT_NEAR(drawn, kReach - hit->distance, kSlack) << palette->Name() << ", " << slot;
        EXPECT_GE(outline.max.y, kLowestTop) << palette->Name() << ", " << slot;
      }
    }
  }
}

TEST_F(PaletteTest, EachPaletteShowsTheWholeOfItsOwnBossAndNothingOfTheOthers) {
  BeginAt(1, 1);
  const auto colors = engine::FindObjectOfType<ColorController>();
  std::set<std::string> bosses;
  for (const auto& palette : colors->colorPalettes) {
    colors->SetPalette(palette);
    const auto boss =
        engine::Instantiate(Resources::Load<Template>("characters/boss"), Vec3(100, 0, 0), engine::Euler(Vec3(0)));
    Wait(0.1);
    int shown = 0;
    // Inactive pieces have to be included, or the other palettes' bosses could not be seen to be
    // hidden.
    for (const auto& shape : boss->GetComponentsInChildren<Shape>(engine::Inactive::Include)) {
      const engine::SceneObject& piece = shape->Owner();
      if (!piece.Name().starts_with("Boss")) continue;
      EXPECT_EQ(piece.ActiveSelf(), piece.Name() == palette->bossCharacterMesh) << piece.Path();
      shown += piece.ActiveSelf();
    }
    EXPECT_GT(shown, 0) << palette->Name();
    // The insertion fails on a name already there, so two palettes sharing a boss are caught.
    EXPECT_TRUE(bosses.insert(palette->bossCharacterMesh).second) << palette->Name();
  }
}

}  // namespace
