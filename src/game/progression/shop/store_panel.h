#pragma once

#include <vector>

#include "engine/scene/behaviour.h"

namespace engine {
class ScrollView;
}  // namespace engine

class StoreWeaponItem;

/// The weapon shop: one row for each level, opened at the best one on sale.
class StorePanel final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<StorePanel>& type);

  std::vector<engine::Ref<StoreWeaponItem>> weaponItemList;  ///< By level - 1.

 private:
  void OnWake() override;
  void OnEnable() override;
  void OnUpdate() override;
  void ShowRows();
  engine::Routine ShowDefultSelect();

  engine::Ref<engine::ScrollView> weaponScrollView;
  bool isInit = false;
  int _shownHighLevel = 0;  ///< The highest level reached that the rows' locks were drawn for.
};
