#pragma once

#include <string>

#include "engine/assets/asset.h"
#include "engine/math/color.h"

namespace engine {
class Sprite;
class Template;
class Texture;
}  // namespace engine

/// The look of one building: its surfaces, its six decorations and its boss.
class ColorPalette final : public engine::Asset {
 public:
  static void Describe(engine::TypeBuilder<ColorPalette>& type);

  engine::Ref<engine::Texture> wallTexture;
  engine::Ref<engine::Texture> secondaryWallTexture;
  engine::Ref<engine::Texture> floorTexture;
  engine::Color wallColor;
  engine::Color secondaryWallColor;
  engine::Color floorColor;
  engine::Vec2 floorScale{1};
  engine::Ref<engine::Template> props1Cube;
  engine::Ref<engine::Template> props2Cube;
  engine::Ref<engine::Template> props3High;
  engine::Ref<engine::Template> props4Little;
  engine::Ref<engine::Template> propsWallDoor;
  engine::Ref<engine::Template> propsWallWindow;
  std::string bossCharacterMesh;  ///< The name of one of the boss's skin objects.
  engine::Ref<engine::Sprite> bossIllustration;
};

/// A shared slot for a decoration: the palette writes it, and the rooms read it.
class TemplateReference final : public engine::Asset {
 public:
  static void Describe(engine::TypeBuilder<TemplateReference>& type);

  engine::Ref<engine::Template> Value;
};
