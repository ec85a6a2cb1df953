#pragma once

#include "engine/render/frame/view.h"
#include "engine/render/listed_behaviour.h"
#include "engine/render/material.h"

namespace engine {

/// What triangles must have in common to share a draw call.
struct DrawState {
  const Material* material = nullptr;
  Texture* texture = nullptr;  ///< Stands for the material's main texture; null for none.
  bool twoSided = false;
  bool fading = false;  ///< An opaque material on something translucent: blended, yet hiding its own far side.

  bool IsBlended() const { return fading || material->blend != Blend::Opaque; }
  friend bool operator==(const DrawState&, const DrawState&) = default;
};

/// Base of the components that cameras see. It holds scene data only, and works the same with no screen.
class Renderer : public ListedBehaviour<Renderer> {
 public:
  static void Describe(TypeBuilder<Renderer>& type);

  /// Empty for the default one.
  Ref<Material> SharedMaterial() const { return _material; }
  void SetSharedMaterial(Ref<Material> material) { _material = material; }
  /// Gives the renderer a copy of its material, on first use, that goes with it. It costs a draw call; a colour does
  /// not.
  Ref<Material> OwnMaterial();

  Color GetColor() const { return _color; }
  void SetColor(Color color) { _color = color; }
  float Opacity() const { return _color.a * _tint.a; }
  bool CastsShadows() const { return _castShadows; }

  virtual DrawState State() const;
  /// Round all that `Emit` would add.
  virtual Extent WorldExtent() = 0;
  /// Adds its triangles, in world space, as `view` needs them.
  virtual void Emit(Geometry& geometry, const View& view) = 0;

 protected:
  virtual const Material& DefaultMaterial() const { return Material::DefaultLit(); }
  /// The colour that multiplies the material's.
  Color32 Paint() const { return ToColor32(_color * _tint); }
  Color Tint() const { return _tint; }

  void OnDestroy() override { Destroy(_ownMaterial); }

 private:
  Ref<Material> _material;
  Ref<Material> _ownMaterial;
  Color _color;
  Color _tint;  ///< A second factor, for clips that dim or fade something whatever its colour.
  bool _castShadows = true;
};

}  // namespace engine
