/*
 * Moves a weapon tile from press to drop and carries out what the drop means. OnBeginDrag lifts
 * the tile off its slot but leaves previousPar and the slot's own reference alone; OnEndDrag asks
 * DropOn for a result and, when that is false, puts the tile back. A merge runs as an animation,
 * during which both tiles count as busy, and only its end removes them and asks for the higher
 * one. The level-up effect of a new tile ends in EndLevelUp, which may open the upgrade panel or
 * the break panel.
 */
#include "game/progression/merge/drag_sprite.h"

#include <string>
#include <string_view>
#include <utility>

#include "engine/animation/skeletal_player.h"
#include "engine/animation/tween.h"
#include "engine/math/random.h"
#include "engine/runtime/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/level/combat/weapon_data.h"
#include "game/progression/merge/compound_break_panel.h"
#include "game/progression/merge/compound_controller.h"
#include "game/progression/merge/compound_grid.h"
#include "game/progression/merge/compound_upgrade_panel.h"
#include "game/progression/record/armoury.h"
#include "game/progression/record/game_data_manager.h"
#include "game/progression/record/global_date.h"
#include "game/progression/widgets/visibility.h"

namespace {

constexpr std::string_view kSlotTag = "grid";
constexpr std::string_view kTileTag = "SpriteObj";
constexpr std::string_view kAgentTag = "showSkin";
constexpr std::string_view kBinTag = "trash";

/// Both effects move out and then back.
constexpr float kOutSeconds = 0.2f;
constexpr float kBackSeconds = 0.1f;
constexpr float kLevelUpScale = 1.3f;
constexpr float kMergeScale = 0.7f;
constexpr float kMergeSpread = 100;

constexpr int kFirstBreakLevel = 7;
/// Of a draw from 0 to 99.
constexpr int kBreakThreshold = 40;

/// Moves an icon aside and back; gives the tween that ends last.
engine::Tween SwingAside(engine::Transform& icon, float x) {
  engine::Tweens::Scale(icon, engine::Vec3(kMergeScale), kOutSeconds);
  engine::Tweens::LocalMoveX(icon, x, kOutSeconds);
  // The way back starts when the way out ends, so the whole swing takes 0.3 seconds.
  engine::Tweens::Scale(icon, engine::Vec3(1), kBackSeconds).SetDelay(kOutSeconds);
  return engine::Tweens::LocalMoveX(icon, 0, kBackSeconds).SetDelay(kOutSeconds);
}

}  // namespace

void DragSprite::Describe(engine::TypeBuilder<DragSprite>& type) {
  type.Field("icon", &DragSprite::icon)
      .Field("levelFlag", &DragSprite::levelFlag)
      .Field("txtLevel", &DragSprite::txtLevel)
      .Field("weaponLevel", &DragSprite::weaponLevel)
      .Field("upSpin", &DragSprite::upSpin);
}

void DragSprite::OnWake() {
  ima = GetComponent<engine::Image>();
  controller = CompoundController::Instance();
}

void DragSprite::ShowSpriteObject(int level, bool isUp, bool isHight, bool canBreak) {
  weaponLevel = level;
  txtLevel->SetText(std::to_string(level));
  icon->SetSprite(Armoury::WeaponOfLevel(level)->Icon);
  if (!isUp) return;

  // Kept in a member, not in the callback, so that DerstorySpriteObj can settle it if the tile
  // goes first.
  _owesUpgradePanel = isHight;
  Show(upSpin);
  upSpin->Play();
  engine::Tweens::Scale(icon->GetTransform(), engine::Vec3(kLevelUpScale), kOutSeconds);
  engine::Tweens::Scale(icon->GetTransform(), engine::Vec3(1), kBackSeconds)
      .SetDelay(kOutSeconds)
      .OnComplete([self = engine::Ref(this), mayBreak = canBreak && !isHight] { self->EndLevelUp(mayBreak); });
}

void DragSprite::EndLevelUp(bool canBreak) {
  Hide(upSpin);
  AnnounceNewLevel();
  if (!canBreak) return;
  // Draws from 41 to 99 win, 59 out of 100. With 9 as the highest level reached, only tiles of
  // level 7 and 8 qualify; a tile that has left its slot or begun to merge in the meantime is
  // passed over.
  const bool lucky = engine::Random::Shared().Range(0, 100) > kBreakThreshold;
  const bool breakable = weaponLevel >= kFirstBreakLevel && weaponLevel < GameDataManager::Instance()->GetHightLevel();
  if (lucky && breakable && previousPar && !playHcAnimation) controller->breakPanel->OpenPanel(*previousPar);
}

void DragSprite::AnnounceNewLevel() {
  // The exchange clears the debt, so the panel opens once even though both EndLevelUp and
  // DerstorySpriteObj call this.
  if (std::exchange(_owesUpgradePanel, false))
    controller->upgradePanel->OpenPanel(*Armoury::WeaponOfLevel(weaponLevel));
}

void DragSprite::RestIn(CompoundGrid& slot) {
  GetTransform().SetParent(slot.GetTransform(), engine::Keep::Local);
  GetTransform().SetLocalPosition(engine::Vec3(0));
  GetTransform().SetLocalScale(engine::Vec3(1));
}

void DragSprite::OnBeginDrag(const engine::PointerEvent& event) {
  // A second finger, a merge in progress or a tile already removed must not start a drag.
  if (IsBusy() || !previousPar) return;
  _dragging = true;
  _grip = event.pressPosition;
  offset = GetTransform().Position() - engine::Vec3(event.pressPosition, 0);
  // Takes the tile out of hit tests, so that the drop finds what lies beneath it and not the tile
  // itself.
  ima->SetHitTarget(false);
  controller->ShowCanCompoundGridTip(weaponLevel);
  GetTransform().SetParent(controller->panel->GetTransform());
  controller->ShowTrashCan();
}

void DragSprite::OnDrag(const engine::PointerEvent& event) {
  if (!_dragging || event.pressPosition != _grip) return;
  Hide(levelFlag);
  GetTransform().SetPosition(engine::Vec3(event.position, 0) + offset);
}

void DragSprite::OnEndDrag(const engine::PointerEvent& event) {
  if (!_dragging || event.pressPosition != _grip) return;
  _dragging = false;
  // A move or a swap writes two slots, and the transaction spans both.
  const GameDataManager::Transaction transaction;
  // A false result means that no slot has changed, so previousPar still names the way home. After
  // a sale previousPar is empty, which is why DropOn must return true there.
  if (!event.under || !DropOn(*event.under)) previousPar->SetWeapon(*this);
  SetShown(levelFlag, !playHcAnimation);
  ima->SetHitTarget(true);
  controller->HideTrashCan();
  controller->HideCanCompoundGridTip();
}

bool DragSprite::DropOn(engine::SceneObject& target) {
  const std::string& tag = target.Tag();
  if (tag == kTileTag) return DropOnTile(*target.GetComponent<DragSprite>());
  if (tag == kSlotTag) {
    CompoundGrid& slot = *target.GetComponent<CompoundGrid>();
    if (slot.weapon && slot.weapon != this) return DropOnTile(*slot.weapon);
    previousPar->ClearGrild();
    slot.SetWeapon(*this);
    return true;
  }
  if (tag == kBinTag && controller->CanRecycle()) {
    DerstorySpriteObj();
    controller->RecycleWeapon(weaponLevel);
    return true;
  }
  // Equipping does not use up the tile: the result stays false, and the tile returns to its slot.
  if (tag == kAgentTag && weaponLevel != GameDataManager::Instance()->GetUseWeapon()) Armoury::Carry(weaponLevel);
  return false;
}

bool DragSprite::DropOnTile(DragSprite& other) {
  if (other.IsBusy() || !other.previousPar) return false;
  // Equal tiles below the top level merge; unequal ones, or two of the top level, trade places.
  if (other.weaponLevel == weaponLevel && weaponLevel < GlobalDate::Instance().hightWeaponLevel) {
    MergeInto(other);
  } else {
    ChangeParent(other);
  }
  return true;
}

void DragSprite::ChangeParent(DragSprite& other) {
  // Saved first, since the next line overwrites previousPar.
  const engine::Ref<CompoundGrid> ownSlot = previousPar;
  other.previousPar->SetWeapon(*this);
  ownSlot->SetWeapon(other);
}

void DragSprite::MergeInto(DragSprite& other) {
  playHcAnimation = other.playHcAnimation = true;
  // Only the picture moves. Both slots keep their tiles, and the record its levels, until the
  // animation ends.
  RestIn(*other.previousPar);
  // Without its card, the tile on top lets both weapons be seen.
  ima->SetColor(engine::kClear);
  const float x = other.icon->GetTransform().LocalPosition().x;
  SwingAside(other.icon->GetTransform(), x - kMergeSpread);
  // Both go in one step with the making of the result, so that no purchase can take the slot in between.
  SwingAside(icon->GetTransform(), x + kMergeSpread)
      .OnComplete([self = engine::Ref(this), target = engine::Ref(&other)] {
        const GameDataManager::Transaction transaction;
        // Taken now, because removing the target empties its previousPar.
        CompoundGrid& slot = *target->previousPar;
        target->DerstorySpriteObj();
        self->DerstorySpriteObj();
        self->controller->UpWeaponLevel(self->weaponLevel + 1, slot, true);
      });
}

void DragSprite::DerstorySpriteObj() {
  // Needs a slot to clear, so it may run only once for a tile.
  std::exchange(previousPar, {})->ClearGrild();
  // Members are still read after this, here and in the callers, so the object has to outlast the
  // call.
  engine::Destroy(Owner());
  // A new level's keys are due even if its tile does not outlast the effect.
  AnnounceNewLevel();
}
