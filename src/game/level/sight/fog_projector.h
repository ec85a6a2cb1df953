#pragma once

#include "engine/scene/behaviour.h"

namespace engine {
class Camera;
class Material;
class Projector;
class RenderTexture;
class Shader;
}  // namespace engine

class BoolReference;

/// Throws the fog camera's picture of the agent's view onto the level. It also sets the fog switch, from the player's
/// A/B group.
class FogProjector final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<FogProjector>& type);

  /// Takes the picture that the camera on this object draws next, and keeps the one before it. Its last picture would
  /// show where the agent stood a frame ago, which after a change of floor is nowhere near. The camera draws only
  /// for a picture that is to be taken, and rests between them.
  void UpdateFog();
  /// Cross-fades from the picture before to the latest, with `crossFadeShader` laid on meanwhile.
  engine::Routine Blend();

 private:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;
  void TakePicture();
  /// Once the latest picture is at rest, tells the projector where it leaves the level as it is, so that what lies
  /// there is drawn without the fog's shader.
  void OnUpdate() override;
  void ForgetClearCells();
  /// Whether the camera draws the pictures themselves, each over the one before the latest, rather than a picture of
  /// its own that is copied into them: so it does when they are of its picture's size.
  bool DrawsIntoItsPictures() const;
  engine::Ref<engine::RenderTexture> MakeCopyTarget() const;

  engine::Ref<engine::RenderTexture> fogTexture;  ///< What the fog camera draws into.
  engine::Ref<engine::RenderTexture> projecTexture;
  engine::Ref<engine::RenderTexture> oldTexture;
  engine::Ref<engine::Shader> blurShader;
  /// Looks at both pictures. The projector's own shader looks only at the latest, as every lit pixel pays for each
  /// look and the fog is at rest but for a cross-fade.
  engine::Ref<engine::Shader> crossFadeShader;
  engine::Ref<engine::Shader> _restingShader;  ///< The projector's own.
  int upsample = 2;
  engine::Ref<engine::Material> blurMaterial;
  float blur = 1.0f;
  engine::Ref<engine::Projector> projector;
  float blendSpeed = 1.0f;
  float blend = 0.0f;
  bool _isStale = false;
  bool _cellsToTake = false;  ///< For the latest picture, once it is at rest.
  int _framesSincePicture = 0;
  engine::Ref<BoolReference> _fowActivate;
  engine::Ref<engine::Camera> _camera;  ///< Draws the pictures.
};
