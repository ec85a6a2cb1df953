#pragma once

#include <optional>

#include "engine/render/frame/view.h"
#include "engine/render/listed_behaviour.h"
#include "engine/render/render_texture.h"
#include "engine/render/shader.h"

namespace engine {

/// Looks along its object's +Z and, while enabled, draws every frame to the screen or to its target.
class Camera final : public ListedBehaviour<Camera> {
 public:
  static void Describe(TypeBuilder<Camera>& type);

  /// The enabled camera tagged "MainCamera"; empty when there is none.
  static Ref<Camera> Main();

  /// Of its target or of the screen.
  Vec2 PixelSize() const;
  /// Width over height: that of its pixels, until one is set.
  float Aspect() const;
  void SetAspect(float aspect) { _aspect = aspect; }

  Mat4 Projection() const;
  View GetView() const;
  /// Pixels from the bottom left, and in z the distance ahead of the camera: negative for a point behind it.
  Vec3 WorldToScreen(Vec3 point) const;
  /// The inverse.
  Vec3 ScreenToWorld(Vec3 point) const;

  /// Draws into its target now, enabled or not. Does nothing without a target or a graphics device.
  void Render();

  float fieldOfView = 60;  ///< Vertical, in degrees.
  float designAspect =
      0;  ///< On a narrower picture the view grows taller, to keep the width that it has at this aspect.
  bool orthographic = false;
  float orthographicSize = 5;  ///< Half the height.
  float nearPlane = 0.3f, farPlane = 200;
  bool clear = true;  ///< Otherwise it draws over the cameras before it.
  Color background = kBlack;
  LayerMask cullingMask = LayerMask::All();
  bool shadows = true;
  int order = 0;  ///< Lower ones draw first, and all that have a target before any that has none.
  Ref<RenderTexture> target;
  Ref<Shader> replacementShader;  ///< Stands for the shader of everything that it draws.

  /// Raised in a frame that is drawn, once its picture is complete and before the next camera draws.
  Event<> OnDrawn;

 private:
  /// The view's half width and half height: at a depth of 1, unless it is orthographic.
  Vec2 HalfSize() const;

  std::optional<float> _aspect;
};

}  // namespace engine
