#pragma once

#include "engine/assets/asset.h"
#include "engine/base/ref.h"
#include "engine/reflect/type_builder.h"

namespace engine {
class Template;
}  // namespace engine

/// Names the template of a shop item.
class TemporaryShopItemScript final : public engine::Asset {
 public:
  static void Describe(engine::TypeBuilder<TemporaryShopItemScript>& type);

  engine::Ref<engine::Template> PlayerObject;
};
