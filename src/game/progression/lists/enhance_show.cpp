/*
 * Fills a carousel with five copies of one card, gives it the curves that place and scale them,
 * and turns the end of each card's drag into a step to the right or left.
 */
#include "game/progression/lists/enhance_show.h"

#include <string>

#include "engine/animation/curve.h"
#include "engine/scene/scene_object.h"
#include "game/progression/lists/c_drag_on_card.h"
#include "game/progression/lists/enhance_item.h"
#include "game/progression/lists/enhancel_scroll_view.h"

namespace {

constexpr int kCards = 5;

}  // namespace

void EnhanceShow::Describe(engine::TypeBuilder<EnhanceShow>& type) {
  type.Field("m_enhanceScrollView", &EnhanceShow::m_enhanceScrollView)
      .Field("item", &EnhanceShow::item)
      .Operation("Init", &EnhanceShow::Init);
}

void EnhanceShow::Init() {
  const engine::Ref<EnhancelScrollView> carousel = m_enhanceScrollView;
  // The peak at 0.5 is the centre slot. Its neighbours stand 0.2 away, outside the steep part from
  // 0.45 to 0.55, and Loop brings a card that leaves at one end back in at the other.
  carousel->scaleCurve =
      engine::Curve({{0, 0}, {0.45f, 0.5f}, {0.5f, 1}, {0.55f, 0.5f}, {1, 0}}, engine::WrapMode::Loop);
  carousel->positionCurve = engine::Curve::Linear({{0, 0}, {1, 1}}, engine::WrapMode::Loop);
  for (int i = 0; i < kCards; ++i) {
    const engine::Ref<engine::SceneObject> copy = engine::Instantiate(item, carousel->GetTransform());
    copy->AddComponent<CDragOnCard>()->EndDragCallBack = [carousel](DragPosition way) {
      if (way == DragPosition::Right) carousel->OnBtnRightClick();
      if (way == DragPosition::Left) carousel->OnBtnLeftClick();
    };
    copy->SetName(std::to_string(i));
    copy->GetTransform().SetLocalScale(engine::Vec3(1));
    copy->GetTransform().SetLocalPosition(engine::Vec3(0));
    const auto card = copy->GetComponent<EnhanceItem>();
    card->scrollViewItemIndex = i;
    carousel->scrollViewItems.push_back(card);
    card->Init(carousel, i + 1);
  }
  // Five slots of 0.2 fill one loop of the curves. Init reads this step and the card list, so both
  // must be ready before the call.
  carousel->dFactor = 1.0f / kCards;
  carousel->Init();
}
