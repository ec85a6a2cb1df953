#pragma once

#include <string>

#include "engine/assets/asset.h"
#include "engine/base/ref.h"
#include "engine/reflect/type_builder.h"

namespace engine {
class Sprite;
class Template;
}  // namespace engine

/// One look of the agent.
class SkinModel final : public engine::Asset {
 public:
  static void Describe(engine::TypeBuilder<SkinModel>& type);

  engine::Ref<engine::Template> skinTemplate;       ///< The whole agent, as it plays.
  engine::Ref<engine::Template> celebrationModels;  ///< Its show model.
  engine::Ref<engine::Sprite> Icon;
  std::string name;  ///< As reported to analytics.
};
