/*
 * Moves a looping row of cards so that a chosen one comes to the centre. One number,
 * horizontalValue, places the whole row: each card adds its own fixed offset and reads its
 * position and scale off the curves. Init lays out the offsets, SetHorizontalTargetItemIndex picks
 * the new centre and the distance, and OnUpdate carries the row there and sorts the cards by size.
 * While a move runs, canChangeItem is false and further requests are dropped.
 */
#include "game/progression/lists/enhancel_scroll_view.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/base/global.h"
#include "engine/base/log.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "game/progression/lists/enhance_item.h"

namespace {

constexpr float kCentre = 0.5f;
constexpr float kSlotTolerance = 0.01f;

/// How `AA` numbers the rearmost cards: this far from the centre, and so far on when that falls under 1.
constexpr int kRearDistance = 2;
constexpr int kWeaponWrap = 28;
constexpr int kSkinWrap = 20;

struct Latest {
  engine::Ref<EnhancelScrollView> instance;
};

}  // namespace

int EnhancelScrollView::CompareDepthMethod::Compare(const engine::Image& left, const engine::Image& right) {
  const float difference = left.GetTransform().LocalScale().x - right.GetTransform().LocalScale().x;
  // Goes by the sign alone: scales of 0.8 and 0.3 give 1, where a difference cut to an int would
  // give 0.
  return (difference > 0) - (difference < 0);
}

void EnhancelScrollView::Describe(engine::TypeBuilder<EnhancelScrollView>& type) {
  type.Field("scaleCurve", &EnhancelScrollView::scaleCurve)
      .Field("positionCurve", &EnhancelScrollView::positionCurve)
      .Field("posCurveFactor", &EnhancelScrollView::posCurveFactor)
      .Field("yPositionValue", &EnhancelScrollView::yPositionValue)
      .Field("scrollViewItems", &EnhancelScrollView::scrollViewItems)
      .Field("centerItem", &EnhancelScrollView::centerItem)
      .Field("isWeapon", &EnhancelScrollView::isWeapon)
      .Field("dFactor", &EnhancelScrollView::dFactor)
      .Field("MaxShowCount", &EnhancelScrollView::MaxShowCount)
      .Field("horizontalValue", &EnhancelScrollView::horizontalValue)
      .Field("horizontalTargetValue", &EnhancelScrollView::horizontalTargetValue)
      .Field("duration", &EnhancelScrollView::duration)
      .Operation("SetHorizontalTargetItemIndex", &EnhancelScrollView::SetHorizontalTargetItemIndex)
      .Operation("OnBtnLeftClick", &EnhancelScrollView::OnBtnLeftClick)
      .Operation("OnBtnRightClick", &EnhancelScrollView::OnBtnRightClick)
      .Operation("AA", &EnhancelScrollView::AA);
}

engine::Ref<EnhancelScrollView> EnhancelScrollView::GetInstance() { return engine::Global<Latest>().instance; }

void EnhancelScrollView::OnWake() { engine::Global<Latest>().instance = this; }

void EnhancelScrollView::OnEnable() {
  if (!scrollViewItems.empty()) SetHorizontalTargetItemIndex(0);
}

void EnhancelScrollView::Init() {
  imageTargets.clear();
  dHorizontalValues.clear();
  moveHorizontalValues.clear();
  for (int i = 0; i < MaxShowCount; ++i) {
    EnhanceItem& card = *scrollViewItems.at(i);
    card.scrollViewItemIndex = i;
    imageTargets.push_back(card.GetComponent<engine::Image>());
    // With five cards and a step of 0.2 the offsets are 0.4, 0.2, 0, -0.2 and -0.4, so the row
    // values that centre the cards are 0.1, 0.3, 0.5, 0.7 and 0.9.
    dHorizontalValues.push_back(dFactor * static_cast<float>(MaxShowCount / 2 - i));
    moveHorizontalValues.push_back(kCentre - dHorizontalValues.back());
    card.SetSelectColor(false);
  }
  isInit = true;
  // A move is measured from where its card stands, so the cards start in their slots, the first at the centre.
  horizontalValue = horizontalTargetValue = moveHorizontalValues.front();
  UpdateEnhanceScrollView(horizontalValue);
  // On a first Init this selects card 0. The move covers no distance but still runs its time, and
  // it is the end of a move that sets the selected colour.
  if (IsActiveAndEnabled()) OnEnable();
}

void EnhancelScrollView::UpdateEnhanceScrollView(float value) {
  for (const auto& card : scrollViewItems) {
    const float offset = dHorizontalValues.at(card->scrollViewItemIndex);
    card->UpdateScrollViewItems(GetXPosValue(value, offset), yPositionValue, GetScaleValue(value, offset));
  }
}

void EnhancelScrollView::SetHorizontalTargetItemIndex(int index) {
  if (!canChangeItem || scrollViewItems.at(index) == centerItem) return;
  canChangeItem = false;
  isref = true;
  preCenterItem = std::exchange(centerItem, scrollViewItems[index]);
  engine::Log::Info(fmt::format("centItem:{}", centerItem->scrollViewItemIndex));

  const float x = centerItem->GetTransform().LocalPosition().x;
  const int slots = GetMoveCurveFactorCount(x);
  // A card that stands in no slot counts as one slot away.
  const float distance = dFactor * static_cast<float>(slots < 0 ? 1 : slots);
  currentDuration = 0;
  originHorizontalValue = horizontalValue;
  // A card right of the centre needs the row value to fall, one on the left needs it to rise. From
  // 0.1, card 1 stands at 0.3, so the target becomes 0.3 and the card ends at 0.5. The target may
  // run past 0 or 1, which looping curves allow.
  horizontalTargetValue += x > GetXPosValue(kCentre, 0) ? -distance : distance;
}

int EnhancelScrollView::GetMoveCurveFactorCount(float x) const {
  const int count = static_cast<int>(scrollViewItems.size());
  for (int j = 0; j < count; ++j) {
    const int slots = count / 2 - j;
    if (std::abs(x - GetXPosValue(kCentre, -dFactor * static_cast<float>(slots))) < kSlotTolerance)
      return std::abs(slots);
  }
  return -1;
}

void EnhancelScrollView::Step(int slots) {
  if (!centerItem) return;
  const int count = static_cast<int>(scrollViewItems.size());
  // Adding count keeps the remainder from going negative: a step of -1 from card 0 of 5 gives (0 -
  // 1 + 5) % 5 = 4.
  SetHorizontalTargetItemIndex((centerItem->scrollViewItemIndex + slots + count) % count);
}

void EnhancelScrollView::OnUpdate() {
  if (!isInit) return;
  if (canChangeItem) {
    if (std::exchange(isref, false)) engine::Log::Info("开始刷新");
    return;
  }
  currentDuration += engine::Time::Delta();
  if (currentDuration > duration) {
    // Makes the factor in Lerp exactly 1, so the last frame of a move lands on the target.
    currentDuration = duration;
    if (!centerItem) centerItem = GetTransform().Children().back()->GetComponent<EnhanceItem>();
    centerItem->SetSelectColor(true);
    if (preCenterItem) preCenterItem->SetSelectColor(false);
    canChangeItem = true;
  }
  horizontalValue = engine::Lerp(originHorizontalValue, horizontalTargetValue, currentDuration / duration);
  UpdateEnhanceScrollView(horizontalValue);
  SortDepth();
}

// The largest card gets the highest sibling index. A stable sort lets cards of equal size keep
// their order from one frame to the next.
void EnhancelScrollView::SortDepth() {
  std::ranges::stable_sort(
      imageTargets, [](const auto& left, const auto& right) { return CompareDepthMethod::Compare(*left, *right) < 0; });
  for (int i = 0; i < std::ssize(imageTargets); ++i) imageTargets[i]->GetTransform().SetSiblingIndex(i);
}

void EnhancelScrollView::AA() {
  if (!centerItem) return;
  const auto renumber = [this](const engine::Image& image, int number) {
    if (number < 1) number += isWeapon ? kWeaponWrap : kSkinWrap;
    image.GetComponent<EnhanceItem>()->Init(this, number);
  };
  const int centre = centerItem->index;
  // SortDepth leaves the two smallest cards at 0 and 1. With number 1 in the centre they would
  // become 3 and -1, and -1 wraps to 27 for weapons or 19 for skins.
  renumber(*imageTargets.at(0), centre + kRearDistance);
  renumber(*imageTargets.at(1), centre - kRearDistance);
}
