/*
 * Runs a looping strip of cards by shifting their track values. Refresh builds the strip once from
 * the children of Rect, and OnEnable then re-reads the locks and snaps to the weapon or skin in
 * use. Drags and running snaps both move the cards through Move, which also wraps those that pass
 * an end. When a snap ends, MoveEnd hands the card in Current to MoveEndCsll, which updates the
 * panel and tints the card. Items must stay in track order, because wrapping, FindCurrent and
 * OnEndDrag rely on it.
 */
#include "game/progression/backpack/ui_control_scroll_flow.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/base/log.h"
#include "engine/runtime/time.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scene_object.h"
#include "game/progression/backpack/sub_packsack_panel.h"
#include "game/progression/backpack/ui_control_scroll_flow_item.h"
#include "game/progression/record/game_data_manager.h"
#include "game/progression/screens/ui_manager.h"
#include "game/progression/tutorial/guide_panel.h"
#include "game/progression/tutorial/guide_state.h"

namespace {

constexpr float kCentre = 0.5f;
// How far past the centre a card may lie and still count as current: one at 0.54 does, while at
// 0.56 the card before it is taken.
constexpr float kCentreTolerance = 0.05f;
constexpr float kSnapSpeed = 1;
constexpr float kOpeningSpeed = 10;
// Keeps VMax from shrinking with a short list: with a start of 0.1 and a spacing of 0.2, three
// cards still get 0.1 + 0.2 * 4 = 0.9, and eight get 1.5.
constexpr int kFewestSteps = 4;
/// The stretch of the track whose cards are sorted for drawing.
constexpr float kFirstSorted = 0.1f;
constexpr float kLastSorted = 0.9f;

}  // namespace

void UI_Control_ScrollFlow::Describe(engine::TypeBuilder<UI_Control_ScrollFlow>& type) {
  type.Field("Rect", &UI_Control_ScrollFlow::Rect)
      .Field("panel", &UI_Control_ScrollFlow::panel)
      .Field("SItems", &UI_Control_ScrollFlow::SItems)
      .Field("Width", &UI_Control_ScrollFlow::Width)
      .Field("MaxScale", &UI_Control_ScrollFlow::MaxScale)
      .Field("StartValue", &UI_Control_ScrollFlow::StartValue)
      .Field("AddValue", &UI_Control_ScrollFlow::AddValue)
      .Field("VMin", &UI_Control_ScrollFlow::VMin)
      .Field("VMax", &UI_Control_ScrollFlow::VMax)
      .Field("PositionCurve", &UI_Control_ScrollFlow::PositionCurve)
      .Field("ScaleCurve", &UI_Control_ScrollFlow::ScaleCurve)
      .Field("ApaCurve", &UI_Control_ScrollFlow::ApaCurve)
      .Field("_anim_speed", &UI_Control_ScrollFlow::_anim_speed)
      .Field("isWeapon", &UI_Control_ScrollFlow::isWeapon)
      .Field("Current", &UI_Control_ScrollFlow::Current)
      .Operation("AnimToEnd", &UI_Control_ScrollFlow::AnimToEnd);
}

void UI_Control_ScrollFlow::Refresh() {
  // Runs once. OnLateUpdate reorders the children by scale, so a second build would number the
  // cards by drawing order, and Drag would add to track values already set.
  if (!Items.empty()) return;
  for (int i = 0; i < Rect->ChildCount(); ++i) {
    const auto card = Rect->GetChild(i).GetComponent<Card>();
    if (!card) continue;
    card->Owner().SetName(std::to_string(i));
    Items.push_back(card);
    card->Init(this, i);
    card->Drag(StartValue + AddValue * static_cast<float>(i));
  }
  FindCurrent();
  VMax = StartValue + AddValue * static_cast<float>(std::max(kFewestSteps, Rect->ChildCount() - 1));
  MoveEnd.Add(this, &UI_Control_ScrollFlow::MoveEndCsll);
  MoveEnd.Raise(*Current);
}

void UI_Control_ScrollFlow::OnEnable() {
  Refresh();
  // Locks depend on the tutorial and on the adverts, which may have changed while the carousel was hidden.
  for (const auto& card : Items) card->Init(this, card->index);
  // Must follow Refresh, whose MoveEnd puts the speed back to kSnapSpeed. The fast speed lasts
  // until the opening snap reports.
  _anim_speed = kOpeningSpeed;
  const auto record = GameDataManager::Instance();
  // Weapon levels count from 1 and skin indexes from 0, hence the - 1. The lookup uses SItems
  // because wrapping changes the order of Items.
  SetSelect(*SItems.at(isWeapon ? record->GetUseWeapon() - 1 : record->GetUseSkin()));
}

void UI_Control_ScrollFlow::SetSelect(const Card& card) {
  engine::Log::Info("OnPointerClick:" + card.Name());
  Settle(kCentre - card.v);
}

void UI_Control_ScrollFlow::Settle(float distance) {
  AnimToEnd(distance);
  // AnimToEnd ignores a zero distance, so no later frame would report the card; it is reported
  // here instead.
  if (distance != 0) return;
  StopSnap();
  FindCurrent();
  MoveEnd.Raise(*Current);
}

void UI_Control_ScrollFlow::AnimToEnd(float distance) {
  if (distance == 0) return;
  AddV = distance;
  Vtotal = 0;
  _anim = true;
  panel->SetButtonState(false);
}

void UI_Control_ScrollFlow::StopSnap() {
  _anim = false;
  panel->SetButtonState(true);
}

void UI_Control_ScrollFlow::OnUpdate() {
  if (!_anim) return;
  // MoveTowards stops exactly on its target, so the exact comparison with AddV below is reliable.
  // At speed 1 and 0.016 s a frame, a snap of 0.2 takes twelve full steps and a last one of 0.008.
  const float covered = engine::MoveTowards(Vtotal, AddV, engine::Time::Delta() * _anim_speed);
  Move(covered - std::exchange(Vtotal, covered));
  FindCurrent();
  if (covered != AddV) return;
  // Comes before the event, so that a listener which starts another snap does not have it
  // cancelled here.
  StopSnap();
  MoveEnd.Raise(*Current);
  engine::Log::Info("move end 2");
}

void UI_Control_ScrollFlow::Move(float step) {
  for (const auto& card : Items) card->Drag(step);
  Wrap(step);
}

void UI_Control_ScrollFlow::Wrap(float step) {
  for (std::size_t turns = 1; turns < Items.size(); ++turns) {
    if (step > 0 && Items.back()->v >= VMax) {
      Items.back()->MoveTo(Items.front()->v - AddValue);
      std::ranges::rotate(Items, Items.end() - 1);
    } else if (step < 0 && Items.front()->v < VMin - AddValue / 2) {
      ToLaster(*Items.front());
    } else {
      return;
    }
  }
}

void UI_Control_ScrollFlow::ToLaster(Card& card) {
  // Reads the last card's place before the list changes, so Items must not be empty.
  card.MoveTo(Items.back()->v + AddValue);
  std::erase(Items, engine::Ref(card));
  Items.push_back(card);
}

void UI_Control_ScrollFlow::FindCurrent() {
  for (const auto& card : Items) {
    // No break: in track order, the last match is the card furthest along that is not past the
    // centre.
    if (card->v - kCentre < kCentreTolerance) Current = card;
  }
}

void UI_Control_ScrollFlow::MoveEndCsll(Card& card) {
  if (isWeapon) {
    panel->ShowWeaponButtonType(card);
  } else {
    panel->ShowSkinButtonType(card);
  }
  // MoveTo removed the highlight on the way, so it is given back once the card rests.
  card.SetSelectColor(true);
  _anim_speed = kSnapSpeed;
}

void UI_Control_ScrollFlow::OnLateUpdate() {
  for (const auto& card : Items) {
    if (card->v < kFirstSorted || card->v > kLastSorted) continue;
    // Ascending scale gives the largest card the highest sibling index; cards of equal scale keep
    // their track order.
    SortValues.insert(std::ranges::upper_bound(SortValues, card->sv, {}, [](const auto& sorted) { return sorted->sv; }),
                      card);
  }
  for (int i = 0; i < std::ssize(SortValues); ++i) {
    if (engine::Transform& card = SortValues[i]->GetTransform(); card.SiblingIndex() != i) card.SetSiblingIndex(i);
  }
  SortValues.clear();
}

void UI_Control_ScrollFlow::OnBeginDrag(const engine::PointerEvent& event) {
  start_point = event.pressPosition;
  add_vect = engine::Vec2(0);
  // The finger takes over from a running snap. That snap reports nothing; the one started by
  // OnEndDrag does.
  StopSnap();
  if (const auto guide = UIManager::Instance()->guidPanel; guide->State() == GUIDE_STATE::FOUR) guide->EndGuideFour();
}

void UI_Control_ScrollFlow::OnDrag(const engine::PointerEvent& event) {
  add_vect = event.position - start_point;
  // In the carousel's own units, so that the cards keep pace with the finger in a window of any size.
  const engine::Vec3 moved =
      Rect->InverseTransformPoint(engine::Vec3(event.delta, 0)) - Rect->InverseTransformPoint(engine::Vec3(0));
  // Dividing by Width undoes the scaling in GetPosition: 100 units at a width of 500 are 0.2 of
  // the track, one default spacing.
  Move(moved.x / Width);
}

void UI_Control_ScrollFlow::OnEndDrag(const engine::PointerEvent& /*event*/) {
  const bool rightwards = std::exchange(add_vect, engine::Vec2(0)).x >= 0;
  const auto first = std::ranges::find_if(Items, [this](const auto& card) { return card->v >= VMin; });
  if (first == Items.end()) return;
  // Cards are evenly spaced, so one card's distance past its slot serves for the whole strip. With
  // VMin 0.1 and spacing 0.2, a card at 0.15 is 0.05 past: a rightward drag goes on by 0.15, a
  // leftward one back by 0.05. The centre must be a whole number of spacings from VMin for a card
  // to stop there.
  const float past = std::fmod((*first)->v - VMin, AddValue);
  Settle(rightwards ? AddValue - past : -past);
}

void UI_Control_ScrollFlow::OnPointerClick(const engine::PointerEvent& event) {
  if (!event.pressed) return;
  engine::Log::Info("OnPointerClick:" + event.pressed->Name());
  // A press that has moved more than one unit is a drag, not a click.
  if (glm::dot(add_vect, add_vect) > 1) return;
  engine::Log::Info("============OnPointerClickOK============");
  if (const auto card = event.pressed->GetComponent<Card>()) AnimToEnd(kCentre - card->v);
}
