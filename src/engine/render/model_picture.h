#pragma once

#include <vector>

#include "engine/render/frame/view.h"
#include "engine/render/sprite.h"

namespace engine {

class Renderer;
class Template;
struct Lighting;

/// A sprite that shows a template's model on a transparent ground, framed to fill it. It is drawn when first shown.
class ModelPicture final : public Sprite {
 public:
  static void Describe(TypeBuilder<ModelPicture>& type);

  /// The model's enabled renderers, where the template has them.
  std::vector<Renderer*> Renderers() const;
  /// The view that frames them.
  View Frame(const std::vector<Renderer*>& renderers) const;
  /// From the upper left of that view, whatever the scene's sun does.
  static Lighting StudioLight(const View& view);

 private:
  void OnLoaded() override;

  Ref<Template> _model;
  Vec3 _rotation{0};  ///< Euler degrees by which the model is turned before an eye that looks along +Z.
  Vec2 _size{256};    ///< Pixels.
  float _zoom = 1;    ///< Above 1 crops the model.
  Vec2 _focus{0.5f};  ///< The point of the model's outline at the picture's centre, in shares of that outline.
};

}  // namespace engine
