/*
 * Turns a card's track value into position and scale, and its unlock state into a lock sign and
 * tint. Init must come first, since it sets the parent whose curves MoveTo evaluates. The carousel
 * then moves the card through Drag and MoveTo, reads sv to order the drawing, and highlights the
 * card when it comes to rest.
 */
#include "game/progression/backpack/ui_control_scroll_flow_item.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "game/level/agent/player_skinner.h"
#include "game/level/combat/skin_model.h"
#include "game/level/combat/weapon_data.h"
#include "game/progression/backpack/card_tint.h"
#include "game/progression/backpack/sub_packsack_panel.h"
#include "game/progression/backpack/ui_control_scroll_flow.h"
#include "game/progression/record/armoury.h"
#include "game/progression/record/game_data_manager.h"
#include "game/progression/widgets/visibility.h"

void UI_Control_ScrollFlow_Item::Describe(engine::TypeBuilder<UI_Control_ScrollFlow_Item>& type) {
  type.Field("lockFlag", &UI_Control_ScrollFlow_Item::lockFlag)
      .Field("isUnlock", &UI_Control_ScrollFlow_Item::isUnlock)
      .Field("img", &UI_Control_ScrollFlow_Item::img)
      .Field("index", &UI_Control_ScrollFlow_Item::index)
      .Field("v", &UI_Control_ScrollFlow_Item::v)
      .Operation("UnlockSkin", &UI_Control_ScrollFlow_Item::UnlockSkin);
}

void UI_Control_ScrollFlow_Item::Init(engine::Ref<UI_Control_ScrollFlow> carousel, int cardIndex) {
  parent = carousel;
  index = cardIndex;
  const auto record = GameDataManager::Instance();
  if (parent->isWeapon) {
    isUnlock = index < record->GetHightLevel();
    // With a highest level of 3, indexes 0 to 2 are unlocked. Index 3, the weapon of level 4,
    // merely looks unlocked while a trial is on offer; isUnlock stays false.
    _looksUnlocked = isUnlock || (index == record->GetHightLevel() && SubPacksackPanel::IsTrialOnOffer());
    img->SetSprite(Armoury::WeaponOfLevel(index + 1)->Icon);
  } else {
    _looksUnlocked = isUnlock = record->GetSkinUnLockType(index);
    img->SetSprite(Ostrel::PlayerSkinner::Instance()->_skinModels.at(index)->Icon);
  }
  SetShown(lockFlag, !_looksUnlocked);
  // Init also runs on cards already in place, so the tint is redone for the new lock state without
  // losing the highlight.
  SetSelectColor(_centred);
}

void UI_Control_ScrollFlow_Item::MoveTo(float trackValue) {
  v = trackValue;
  sv = parent->GetScale(v);
  engine::Vec3 position = GetTransform().LocalPosition();
  position.x = parent->GetPosition(v);
  GetTransform().SetLocalPosition(position);
  GetTransform().SetLocalScale({sv, sv, 1});
  // A moved card loses its highlight until MoveEndCsll restores it.
  SetSelectColor(false);
}

void UI_Control_ScrollFlow_Item::SetSelectColor(bool isCenter) {
  _centred = isCenter;
  img->SetColor(CardTint(_looksUnlocked, isCenter));
}

void UI_Control_ScrollFlow_Item::UnlockSkin() {
  Armoury::UnlockAndWear(index);
  // Set before SetSelect, which reports at once if the card is already centred and would otherwise
  // tint it as locked.
  _looksUnlocked = isUnlock = true;
  Hide(lockFlag);
  parent->SetSelect(*this);
}
