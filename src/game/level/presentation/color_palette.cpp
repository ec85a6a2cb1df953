/*
 * Binds the fields of the two asset types to the names under which the engine's type builder knows
 * them. `ColorController` copies a palette's six decorations into `TemplateReference` slots, from
 * which `DynamicProps` takes them.
 */
#include "game/level/presentation/color_palette.h"

#include "engine/assets/template.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

// The two boss fields are described like the rest, but `ColorController::SetPalette` does not
// apply them; a reader gets them through the palette itself.
void ColorPalette::Describe(engine::TypeBuilder<ColorPalette>& type) {
  type.Field("wallTexture", &ColorPalette::wallTexture)
      .Field("secondaryWallTexture", &ColorPalette::secondaryWallTexture)
      .Field("floorTexture", &ColorPalette::floorTexture)
      .Field("wallColor", &ColorPalette::wallColor)
      .Field("secondaryWallColor", &ColorPalette::secondaryWallColor)
      .Field("floorColor", &ColorPalette::floorColor)
      .Field("floorScale", &ColorPalette::floorScale)
      .Field("props1Cube", &ColorPalette::props1Cube)
      .Field("props2Cube", &ColorPalette::props2Cube)
      .Field("props3High", &ColorPalette::props3High)
      .Field("props4Little", &ColorPalette::props4Little)
      .Field("propsWallDoor", &ColorPalette::propsWallDoor)
      .Field("propsWallWindow", &ColorPalette::propsWallWindow)
      .Field("bossCharacterMesh", &ColorPalette::bossCharacterMesh)
      .Field("bossIllustration", &ColorPalette::bossIllustration);
}

// `Value` is overwritten by each `SetPalette`, so whatever is set here beforehand lasts only until
// then.
void TemplateReference::Describe(engine::TypeBuilder<TemplateReference>& type) {
  type.Field("Value", &TemplateReference::Value);
}
