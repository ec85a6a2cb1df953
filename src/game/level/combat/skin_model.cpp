/*
 * Binds the fields of a skin asset to the names under which reflection knows them.
 */
#include "game/level/combat/skin_model.h"

#include "engine/assets/template.h"
#include "engine/render/sprite.h"

void SkinModel::Describe(engine::TypeBuilder<SkinModel>& type) {
  type.Field("skinTemplate", &SkinModel::skinTemplate)
      .Field("celebrationModels", &SkinModel::celebrationModels)
      .Field("Icon", &SkinModel::Icon)
      .Field("name", &SkinModel::name);
}
