/*
 * Registers the one field of an asset that refers to a template.
 */
#include "game/progression/shop/temporary_shop_item_script.h"

#include "engine/assets/template.h"

void TemporaryShopItemScript::Describe(engine::TypeBuilder<TemporaryShopItemScript>& type) {
  type.Field("PlayerObject", &TemporaryShopItemScript::PlayerObject);
}
