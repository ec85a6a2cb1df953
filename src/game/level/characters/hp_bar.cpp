#include "game/level/characters/hp_bar.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/assets/template.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/linear_layout.h"
#include "game/level/utilities/math_utils.h"

namespace Ostrel {

namespace {

// Long rows are squeezed, linearly in the number of pips. Past the longest, the row keeps its length.
constexpr int kLongRow = 10;
constexpr int kLongestRow = 25;

float Squeeze(int hp, float atLong, float atLongest) {
  if (hp > kLongestRow) return atLongest * kLongestRow / static_cast<float>(hp);
  return Glisk::MathUtils::Transpose(static_cast<float>(hp), kLongRow, kLongestRow, atLong, atLongest);
}

}  // namespace

void HpBar::Describe(engine::TypeBuilder<HpBar>& type) {
  type.Field("HPTemplate", &HpBar::HPTemplate)
      .Field("_hpContainer", &HpBar::_hpContainer)
      .Operation("Init", &HpBar::Init)
      .Operation("SetLife", &HpBar::SetLife);
}

void HpBar::Init(int hp) {
  // A bar of the interface serves one boss after another: it is shown full again, and holds only his pips.
  Owner().SetActive(true);
  GetComponent<engine::Animator>()->SetBool("Hide", false);
  while (_hpContainer->ChildCount() > 0) engine::DestroyImmediate(engine::Ref(&_hpContainer->GetChild(0).Owner()));

  for (int i = 0; i < hp; ++i) engine::Instantiate(HPTemplate, _hpContainer);
  const auto row = _hpContainer->GetComponent<engine::RowLayout>();
  if (!_shortRowSpacing) _shortRowSpacing = row->Spacing();
  if (hp < kLongRow) return row->SetSpacing(*_shortRowSpacing);

  row->SetSpacing(Squeeze(hp, 1.0f, 0.5f));
  for (int i = 0; i < _hpContainer->ChildCount(); ++i) {
    const auto pip = _hpContainer->GetChild(i).GetComponent<engine::RectTransform>();
    pip->SetSize({Squeeze(hp, 6.0f, 3.9f), pip->Size().y});
  }
}

void HpBar::SetLife(int hpRemaining) {
  for (int i = std::max(hpRemaining, 0); i < _hpContainer->ChildCount(); ++i)
    _hpContainer->GetChild(i).GetComponent<engine::Animator>()->SetBool("Empty", true);
  if (hpRemaining <= 0) GetComponent<engine::Animator>()->SetBool("Hide", true);
}

}  // namespace Ostrel
