#pragma once

#include <vector>

#include "engine/animation/curve.h"
#include "engine/base/event.h"
#include "engine/math/math.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/pointer_event.h"

namespace engine {
class RectTransform;
struct PointerEvent;
}  // namespace engine

class SubPacksackPanel;
class UI_Control_ScrollFlow_Item;

template <class T>
using CallBack = engine::Event<T>;

/// A carousel of the backpack. Its cards lie on a track whose centre is 0.5, and curves turn a track value into a place
/// and a size. Cards that leave one end come in at the other, and a drag always ends with a card at the centre.
class UI_Control_ScrollFlow final : public engine::Behaviour, public engine::DragHandler, public engine::ClickHandler {
 public:
  using Card = UI_Control_ScrollFlow_Item;

  static void Describe(engine::TypeBuilder<UI_Control_ScrollFlow>& type);

  /// Builds the carousel from the children of `Rect`.
  void Refresh();
  /// Brings a card to the centre and reports it.
  void SetSelect(const Card& card);
  /// Starts a snap over that much of the track. Zero starts none.
  void AnimToEnd(float distance);
  void ToLaster(Card& card);
  void MoveEndCsll(Card& card);

  float GetPosition(float value) const { return PositionCurve.Evaluate(value) * Width; }
  float GetScale(float value) const { return ScaleCurve.Evaluate(value) * MaxScale; }
  float GetApa(float value) const { return ApaCurve.Evaluate(value); }

  engine::Ref<engine::RectTransform> Rect;  ///< The cards' parent.
  std::vector<engine::Ref<Card>> Items;     ///< In track order.
  std::vector<engine::Ref<Card>> SItems;    ///< By skin or weapon index.
  bool isWeapon = false;
  CallBack<Card&> MoveEnd;  ///< Raised with the card that has come to rest at the centre.
  engine::Ref<Card> Current;

 private:
  void OnEnable() override;
  void OnUpdate() override;
  void OnLateUpdate() override;
  void OnBeginDrag(const engine::PointerEvent& event) override;
  void OnDrag(const engine::PointerEvent& event) override;
  void OnEndDrag(const engine::PointerEvent& event) override;
  void OnPointerClick(const engine::PointerEvent& event) override;

  void Move(float step);
  void Wrap(float step);
  void FindCurrent();
  void StopSnap();
  /// A snap that also reports its card when there is no way to go.
  void Settle(float distance);

  engine::Ref<SubPacksackPanel> panel;
  float Width = 500;
  float MaxScale = 1;
  float StartValue = 0.1f;  ///< Track value of the first card.
  float AddValue = 0.2f;    ///< From one card to the next.
  float VMin = 0.1f;
  float VMax = 0.9f;
  engine::Curve PositionCurve;
  engine::Curve ScaleCurve;
  engine::Curve ApaCurve;
  engine::Vec2 start_point{0};
  engine::Vec2 add_vect{0};  ///< The finger's way since the drag began; zero outside drags.
  bool _anim = false;
  float _anim_speed = 1;                      ///< Track units a second.
  float AddV = 0;                             ///< The running snap's whole distance,
  float Vtotal = 0;                           ///< and how much of it is covered.
  std::vector<engine::Ref<Card>> SortValues;  ///< Kept only for its storage.
};
