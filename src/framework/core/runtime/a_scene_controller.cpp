/*
 * Loads a scene on top of the current ones and prepares it in a continuation that runs once
 * loading succeeds.
 */
#include "framework/core/runtime/a_scene_controller.h"

#include "engine/scene/scene.h"

namespace Corvana::Tools::Ambit {

ASceneController::RootPromise ASceneController::LoadSceneAsync(std::string_view sceneName, engine::Vec3 position,
                                                               bool mergeScene) {
  return engine::Scenes::Load(sceneName, engine::LoadMode::Additive)
      .Then([position, mergeScene, active = engine::Scenes::Active()](const engine::Ref<engine::Scene>& loaded) {
        if (loaded->Roots().empty()) return engine::Ref<engine::Transform>();
        const engine::Ref<engine::Transform> root = loaded->Roots().front();
        root->SetPosition(position);
        if (mergeScene && active) engine::Scenes::Merge(loaded, active);
        // Comes last, so InitScene finds the root placed and the scene merged.
        if (const auto controller = root->GetComponent<ASceneController>()) controller->InitScene();
        return root;
      });
}

ASceneController::RootPromise ASceneController::LoadSceneAsync(std::string_view sceneName, bool mergeScene) {
  return LoadSceneAsync(sceneName, engine::Vec3(0), mergeScene);
}

}  // namespace Corvana::Tools::Ambit
