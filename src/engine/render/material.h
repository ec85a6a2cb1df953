#pragma once

#include <string>
#include <string_view>

#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace engine {

/// How a surface meets what is behind it. Opaque ones are drawn first; the rest follow from far to near.
enum class Blend { Opaque, Alpha, Additive };
void Describe(TypeBuilder<Blend>& type);

/// How a surface is drawn. Renderers share it, so one change recolours them all.
class Material final : public Asset {
 public:
  static void Describe(TypeBuilder<Material>& type);

  /// The property names of the main colour and the main texture.
  static constexpr std::string_view kColor = "_Color", kMainTexture = "_MainTex";

  static Ref<Material> Create(Ref<Shader> shader);
  /// What renderers without a material of their own use.
  static const Material& DefaultLit();
  static const Material& DefaultTransparent();

  Color GetColor() const { return color; }
  void SetColor(Color value) { color = value; }
  void SetMainTexture(Ref<Texture> value) { texture = value; }
  /// Only the main texture has a scale: any other name throws `ArgumentError`.
  void SetTextureScale(std::string_view name, Vec2 scale);

  /// The shader's properties. One that was never set reads as zero.
  float GetFloat(std::string_view name) const;
  Vec4 GetVector(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  void SetVector(std::string_view name, Vec4 value);
  void SetColor(std::string_view name, Color value);
  void SetTexture(std::string_view name, Ref<Texture> value);

  Ref<Shader> shader;  ///< Empty for the built-in one.
  Color color;
  Ref<Texture> texture;
  Vec2 tiling{1};
  bool worldMapping = false;  ///< The texture repeats `tiling` times in a world unit, across objects.
  Blend blend = Blend::Opaque;
  bool unlit = false;
  bool castShadows = true;
  int order = 0;  ///< Among blended surfaces a higher one is drawn later, whatever its distance.
  OrderedMap<std::string, float> floats;
  OrderedMap<std::string, Vec4> vectors;
  OrderedMap<std::string, Color> colors;
  OrderedMap<std::string, Ref<Texture>> textures;
};

}  // namespace engine
