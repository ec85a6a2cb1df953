#pragma once

#include "engine/scene/behaviour.h"

namespace Corvana::Tools::Ambit {

/// Removes its object as it wakes, unless the object is meant for this platform. The desktop counts as Android.
class Disabler final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<Disabler>& type) {
    type.Field("showOnIOS", &Disabler::showOnIOS)
        .Field("showOnAndroid", &Disabler::showOnAndroid)
        .Field("showOnWebGL", &Disabler::showOnWebGL);
  }

  void perform(bool show) {
    if (!show) engine::Destroy(Owner());
  }

  bool showOnIOS = false;
  bool showOnAndroid = false;
  bool showOnWebGL = false;

 private:
  void OnWake() override { perform(showOnAndroid); }
};

}  // namespace Corvana::Tools::Ambit
