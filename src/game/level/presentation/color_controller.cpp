/*
 * Puts one palette at a time onto the materials and decoration slots that the rooms share. The
 * stage controller's event gives a building index, `GetPalette` turns it into a palette and
 * `SetPalette` writes that out. `DynamicProps` reads its slot only when it spawns, so the slots
 * must be filled before the props start; those already standing keep their old look until they are
 * spawned again.
 */
#include "game/level/presentation/color_controller.h"

#include "engine/render/material.h"
#include "game/level/floors/stage_controller.h"

namespace {

void Paint(engine::Material& material, engine::Ref<engine::Texture> texture, engine::Color color) {
  material.SetMainTexture(texture);
  material.SetColor(color);
}

}  // namespace

void ColorController::Describe(engine::TypeBuilder<ColorController>& type) {
  type.Field("wallMaterial", &ColorController::wallMaterial)
      .Field("wallCornerMaterial", &ColorController::wallCornerMaterial)
      .Field("secondaryWallMaterial", &ColorController::secondaryWallMaterial)
      .Field("floorMaterial", &ColorController::floorMaterial)
      .Field("_props1", &ColorController::_props1)
      .Field("_props2", &ColorController::_props2)
      .Field("_props3", &ColorController::_props3)
      .Field("_props4", &ColorController::_props4)
      .Field("_propsWallDoor", &ColorController::_propsWallDoor)
      .Field("_propsWallWindow", &ColorController::_propsWallWindow)
      .Field("colorPalettes", &ColorController::colorPalettes)
      .Field("debugPalette", &ColorController::debugPalette)
      .Field("UpdatePalette", &ColorController::UpdatePalette)
      .Operation("SetPalette", &ColorController::SetPalette);
}

void ColorController::OnWake() {
  Ostrel::LevelDesign::StageController::Instance()->BeforeFloorSpawn.Add(
      this, [this](int building, int /*floor*/) { SetPalette(GetPalette(building)); });
}

void ColorController::OnFieldsChanged() {
  // The exchange comes first, so the flag is cleared even when no `debugPalette` is set, and one
  // setting applies the palette once.
  if (std::exchange(UpdatePalette, false) && debugPalette) SetPalette(debugPalette);
}

engine::Ref<ColorPalette> ColorController::GetPalette(int index) const {
  if (debugPalette) return debugPalette;
  // With 3 palettes, building 7 gets 7 % 3 = 1, the second. The `max` keeps an empty list from a
  // division by zero; `at(0)` then throws.
  return colorPalettes.at(static_cast<std::size_t>(index) % std::max<std::size_t>(colorPalettes.size(), 1));
}

// The palette, the four materials and the six slots must all be set, as each is dereferenced
// unchecked.
void ColorController::SetPalette(engine::Ref<ColorPalette> palette) {
  _currentPalette = palette;
  Paint(*wallMaterial, palette->wallTexture, palette->wallColor);
  Paint(*wallCornerMaterial, palette->wallTexture, palette->wallColor);
  Paint(*secondaryWallMaterial, palette->secondaryWallTexture, palette->secondaryWallColor);
  Paint(*floorMaterial, palette->floorTexture, palette->floorColor);
  floorMaterial->SetTextureScale("_MainTex", palette->floorScale);

  _props1->Value = palette->props1Cube;
  _props2->Value = palette->props2Cube;
  _props3->Value = palette->props3High;
  _props4->Value = palette->props4Little;
  _propsWallDoor->Value = palette->propsWallDoor;
  _propsWallWindow->Value = palette->propsWallWindow;
}

engine::Routine ColorController::ScrollPalettes(float interval) {
  // While `debugPalette` is set, `GetPalette` returns it for every index, so the scroll just
  // applies it again.
  for (int index = 0;; ++index) {
    SetPalette(GetPalette(index));
    co_await engine::RealSeconds{interval};
  }
}
