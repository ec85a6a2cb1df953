#pragma once

#include <vector>

#include "engine/scene/behaviour.h"
#include "game/level/presentation/color_palette.h"

namespace engine {
class Material;
}

/// Dresses each building in its palette, by changing the materials and the decoration slots that all rooms share.
class ColorController final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<ColorController>& type);

  void SetPalette(engine::Ref<ColorPalette> palette);

  /// The palettes repeat, building after building.
  engine::Ref<ColorPalette> GetPalette(int index) const;
  engine::Ref<ColorPalette> GetCurrentPalette() const { return _currentPalette; }

  /// Applies every palette in turn without end, `interval` real seconds apart.
  engine::Routine ScrollPalettes(float interval);

  void OnFieldsChanged() override;

  engine::Ref<engine::Material> wallMaterial;
  engine::Ref<engine::Material> wallCornerMaterial;
  engine::Ref<engine::Material> secondaryWallMaterial;
  engine::Ref<engine::Material> floorMaterial;
  std::vector<engine::Ref<ColorPalette>> colorPalettes;
  engine::Ref<ColorPalette> debugPalette;  ///< When set, every building wears it.
  bool UpdatePalette = false;              ///< Setting it from the console applies `debugPalette` at once.

 private:
  void OnWake() override;

  engine::Ref<TemplateReference> _props1;
  engine::Ref<TemplateReference> _props2;
  engine::Ref<TemplateReference> _props3;
  engine::Ref<TemplateReference> _props4;
  engine::Ref<TemplateReference> _propsWallDoor;
  engine::Ref<TemplateReference> _propsWallWindow;
  engine::Ref<ColorPalette> _currentPalette;
};
