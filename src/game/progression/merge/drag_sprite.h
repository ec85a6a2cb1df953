#pragma once

#include "engine/math/math.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/pointer_event.h"

namespace engine {
class Image;
class Label;
class SceneObject;
class SkeletalPlayer;
struct PointerEvent;
}  // namespace engine

class CompoundController;
class CompoundGrid;

/// A weapon tile of the merge grid. Dropping it moves, merges, swaps, equips or sells it, by the tag of what it lands
/// on.
class DragSprite final : public engine::Behaviour, public engine::DragHandler {
 public:
  static void Describe(engine::TypeBuilder<DragSprite>& type);

  /// With `isUp`, plays the level-up effect. Its end opens the upgrade panel for `isHight`, a new highest level, and
  /// otherwise, with `canBreak`, perhaps the break panel.
  void ShowSpriteObject(int level, bool isUp, bool isHight, bool canBreak);
  /// Swaps slots with another tile.
  void ChangeParent(DragSprite& other);
  /// Empties its slot and goes.
  void DerstorySpriteObj();
  /// Puts the tile's picture in a slot. The slot's content is the slot's to change.
  void RestIn(CompoundGrid& slot);

  /// A tile that is being dragged or is merging is off limits to everything else.
  bool IsBusy() const { return _dragging || playHcAnimation; }

  engine::Ref<CompoundGrid> previousPar;  ///< The slot that it belongs to; empty once it has been removed.
  int weaponLevel = 1;

 private:
  void OnWake() override;
  void OnBeginDrag(const engine::PointerEvent& event) override;
  void OnDrag(const engine::PointerEvent& event) override;
  void OnEndDrag(const engine::PointerEvent& event) override;

  /// False when the tile has to go back to its slot.
  bool DropOn(engine::SceneObject& target);
  bool DropOnTile(DragSprite& other);
  void MergeInto(DragSprite& other);
  void EndLevelUp(bool canBreak);
  void AnnounceNewLevel();

  engine::Vec3 offset{0};  ///< From the finger to the tile, in world space.
  engine::Ref<engine::Image> ima;
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::SceneObject> levelFlag;
  engine::Ref<engine::Label> txtLevel;
  engine::Ref<engine::SkeletalPlayer> upSpin;
  engine::Ref<CompoundController> controller;
  bool playHcAnimation = false;  ///< It is merging.
  bool _dragging = false;
  engine::Vec2 _grip{0};  ///< Where the finger that holds it went down, which tells that finger from any other.
  bool _owesUpgradePanel = false;
};
