#pragma once

#include "engine/scene/behaviour.h"

namespace engine {
class SceneObject;
class Template;
}  // namespace engine

class DragSprite;

/// One slot of the merge grid. It pays its tile's income, and saves every change of its content.
class CompoundGrid final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<CompoundGrid>& type);

  /// Makes a tile in this slot; the flags are those of `DragSprite::ShowSpriteObject`.
  void CreatSpriteObj(const engine::Ref<engine::Template>& tileTemplate, int level, bool isUP, bool isHight,
                      bool canBreak);
  void SetWeapon(DragSprite& tile);
  void ClearGrild();
  void ShowCompoundTip(bool shown);

  engine::Ref<DragSprite> weapon;  ///< Stays set while the tile is dragged or merging.
  bool showCompoundTip = false;
  int index = 0;  ///< The slot's number in the record, from 1.

 private:
  void OnUpdate() override;

  engine::Ref<engine::SceneObject> canCompoundTip;
  float time = 0;  ///< Seconds since the last payment.
};
