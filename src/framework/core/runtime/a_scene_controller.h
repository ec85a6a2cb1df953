#pragma once

#include "engine/async/promise.h"
#include "engine/scene/behaviour.h"

namespace Corvana::Tools::Ambit {

/// The base of the component on a scene's first root, for scenes that are loaded into another.
class ASceneController : public engine::Behaviour {
 public:
  using RootPromise = engine::Promise<engine::Ref<engine::Transform>>;

  /// Adds the scene to the loaded ones, places its first root and initialises that root's controller. Resolves with
  /// the root, or with none for an empty scene; rejects only when the scene cannot be loaded.
  static RootPromise LoadSceneAsync(std::string_view sceneName, engine::Vec3 position, bool mergeScene = true);
  static RootPromise LoadSceneAsync(std::string_view sceneName, bool mergeScene = true);

  virtual void InitScene() = 0;

 protected:
  ASceneController() = default;
};

}  // namespace Corvana::Tools::Ambit
