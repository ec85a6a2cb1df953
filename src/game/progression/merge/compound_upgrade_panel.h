#pragma once

#include "engine/scene/behaviour.h"

namespace engine {
class Button;
class Image;
class Label;
class SceneObject;
class ScrollBar;
}  // namespace engine

class WeaponData;

/// Presents a newly reached weapon. Its keys are granted as it opens; an advert triples them.
class CompoundUpgradePanel final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<CompoundUpgradePanel>& type);

  void OpenPanel(const WeaponData& weapon);
  void onClickNormal();
  void onClickDouble();

  engine::Ref<engine::Button> btnNormal;
  engine::Ref<engine::Button> btnDoubule;

 private:
  void OnStart() override;

  engine::Ref<engine::Label> levelLable;
  engine::Ref<engine::Label> nameLable;
  engine::Ref<engine::Label> rewardKeyLabel;
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::SceneObject> rewardKeyObj;
  engine::Ref<engine::ScrollBar> attackBar;
  int rewardKeyCount = 0;
};
