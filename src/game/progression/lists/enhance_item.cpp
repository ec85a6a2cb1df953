/*
 * Shows a numbered skin or weapon card and passes clicks to its carousel, which does the scrolling
 * and sets the card's place and scale through UpdateScrollViewItems. Two numbers are in play:
 * index counts from 1 and picks the picture and label, while scrollViewItemIndex addresses the
 * carousel and the skin's unlock record, and must be set before Init.
 */
#include "game/progression/lists/enhance_item.h"

#include <fmt/format.h>

#include <string>

#include "engine/base/log.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/level/agent/player_skinner.h"
#include "game/level/combat/skin_model.h"
#include "game/progression/backpack/card_tint.h"
#include "game/progression/lists/enhancel_scroll_view.h"
#include "game/progression/record/armoury.h"
#include "game/progression/record/game_data_manager.h"

void EnhanceItem::Describe(engine::TypeBuilder<EnhanceItem>& type) {
  type.Field("isUnlock", &EnhanceItem::isUnlock)
      .Field("scrollViewItemIndex", &EnhanceItem::scrollViewItemIndex)
      .Field("mImage", &EnhanceItem::mImage)
      .Field("text", &EnhanceItem::text)
      .Field("index", &EnhanceItem::index)
      .Operation("OnClickScrollViewItem", &EnhanceItem::OnClickScrollViewItem)
      .Operation("UnlockSkin", &EnhanceItem::UnlockSkin);
}

void EnhanceItem::Init(engine::Ref<EnhancelScrollView> carousel, int number) {
  index = number;
  scrollView = carousel;
  if (!mImage) mImage = GetComponent<engine::Image>();
  const auto record = GameDataManager::Instance();
  if (scrollView->isWeapon) {
    // Levels count from 1 here, so a highest level of 3 unlocks numbers 1 to 3.
    isUnlock = number <= record->GetHightLevel();
  } else {
    isUnlock = record->GetSkinUnLockType(scrollViewItemIndex);
    // `EnhancelScrollView::AA` counts on past the end of a short catalogue.
    const auto& skins = Ostrel::PlayerSkinner::Instance()->_skinModels;
    // Numbers past the catalogue start over: with five skins, number 7 shows index 6 % 5 = 1. The
    // number must be at least 1, because the remainder is unsigned, and the catalogue must not be
    // empty.
    mImage->SetSprite(skins.at((number - 1) % skins.size())->Icon);
  }
  auto& onClick = GetComponent<engine::Button>()->OnClick;
  // Removing the old handler first keeps a repeated Init from making one click count twice.
  onClick.RemoveAll(this);
  onClick.Add(this, &EnhanceItem::OnClickScrollViewItem);
  if (text) text->SetText(std::to_string(number));
}

void EnhanceItem::OnClickScrollViewItem() {
  // The card already at the centre has nowhere to go. With no centre card yet, the click goes
  // through.
  if (scrollView->centerItem && scrollView->centerItem->index == index) return;
  engine::Log::Error(fmt::format("点击{}", index));
  scrollView->SetHorizontalTargetItemIndex(scrollViewItemIndex);
}

void EnhanceItem::UpdateScrollViewItems(float x, float y, float scale) {
  // Depth is kept from the old target, so z stays at its initial 1 in both vectors.
  targetPos = {x, y, targetPos.z};
  targetScale = {scale, scale, targetScale.z};
  engine::Transform& mTrs = GetTransform();
  // Writes to the transform are skipped when nothing has changed.
  if (mTrs.LocalPosition() != targetPos) mTrs.SetLocalPosition(targetPos);
  if (mTrs.LocalScale() != targetScale) mTrs.SetLocalScale(targetScale);
}

void EnhanceItem::SetSelectColor(bool isCenter) { mImage->SetColor(CardTint(isUnlock, isCenter)); }

void EnhanceItem::UnlockSkin() {
  Armoury::UnlockAndWear(scrollViewItemIndex);
  // Set before the carousel is asked to move, so that a tint applied from then on shows the card
  // as unlocked.
  isUnlock = true;
  scrollView->SetHorizontalTargetItemIndex(scrollViewItemIndex);
}
