#pragma once

#include "engine/math/math.h"
#include "engine/scene/behaviour.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

class EnhancelScrollView;

/// One card of an `EnhancelScrollView`.
class EnhanceItem final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<EnhanceItem>& type);

  /// `number` counts from 1: a weapon's level, or a skin's index + 1.
  void Init(engine::Ref<EnhancelScrollView> carousel, int number);
  void OnClickScrollViewItem();
  void UpdateScrollViewItems(float x, float y, float scale);
  void SetSelectColor(bool isCenter);
  void UnlockSkin();

  bool isUnlock = false;
  int scrollViewItemIndex = 0;  ///< Its place in the carousel's list.
  int index = 1;                ///< Its number.

 private:
  engine::Ref<EnhancelScrollView> scrollView;
  engine::Vec3 targetPos{1};
  engine::Vec3 targetScale{1};
  engine::Ref<engine::Image> mImage;
  engine::Ref<engine::Label> text;  ///< May be empty.
};
