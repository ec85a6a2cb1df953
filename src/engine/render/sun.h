#pragma once

#include "engine/render/listed_behaviour.h"

namespace engine {

/// The light of a scene. The defaults show a sunlit top face in very nearly its own colour.
struct Lighting {
  Color color{0.41f, 0.37f, 0.26f};
  Color ambient{0.70f, 0.73f, 0.83f};  ///< On faces that look up.
  Color groundAmbient{0.62f, 0.62f, 0.72f};
  Vec3 direction = glm::normalize(Vec3(0.42f, -0.78f, 0.46f));  ///< In which the sun shines.
  float shadowDistance = 0;                                     ///< From the camera.
};

/// Lights the scene along its object's +Z, and casts its shadows. Only one counts.
class Sun final : public ListedBehaviour<Sun> {
 public:
  static void Describe(TypeBuilder<Sun>& type);

  /// That of the enabled sun; without one, the default light with no shadows.
  static Lighting CurrentLighting();

 private:
  Color _color = Lighting().color;
  Color _ambient = Lighting().ambient;
  Color _groundAmbient = Lighting().groundAmbient;
  float _shadowDistance = 60;
};

}  // namespace engine
