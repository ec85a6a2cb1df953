#pragma once

#include <vector>

#include "engine/scene/behaviour.h"

namespace Ostrel {

/// Dresses the boss for its building.
class BossSkinner final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<BossSkinner>& type);

  /// Shows the objects that bear the name given by the current palette, and hides the others.
  void Init();

 private:
  std::vector<engine::Ref<engine::SceneObject>> _skinList;
};

}  // namespace Ostrel
