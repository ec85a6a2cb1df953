#pragma once

#include <memory>

#include "services/console/corvana_scene_object_detail_view_builder.h"

namespace Corvana::Services::DevTools {

/// The object search, leading to the detail view that can edit and call.
class CorvanaSearchSceneObjectViewBuilder final : public engine::SceneObjectSearchView {
 private:
  void OnSelectSceneObject(engine::Ref<engine::SceneObject> object) override;

  CorvanaSceneObjectDetailViewBuilder _crvnDetailViewBuilder;
};

/// The console's button for that search.
class CorvanaSearchSceneObjectCommand final : public engine::ConsoleCommand {
 public:
  std::string Name() const override { return "Search objects"; }
  void Execute() override;

 private:
  std::unique_ptr<CorvanaSearchSceneObjectViewBuilder> _crvnViewBuilder;
};

}  // namespace Corvana::Services::DevTools
