/*
 * Registers the position offset, rotation offset and sideways share with the type builder, each
 * under its member's name.
 */
#include "game/level/camera/camera_settings.h"

namespace Ostrel {

void CameraSettings::Describe(engine::TypeBuilder<CameraSettings>& type) {
  type.Field("translationOffset", &CameraSettings::translationOffset)
      .Field("rotationOffset", &CameraSettings::rotationOffset)
      .Field("sidewaysFollow", &CameraSettings::sidewaysFollow);
}

}  // namespace Ostrel
