#pragma once

#include "engine/scene/behaviour.h"

namespace engine {
class Image;
class SceneObject;
}  // namespace engine

class UI_Control_ScrollFlow;

/// One card of a backpack carousel: a skin or a weapon, and its lock.
class UI_Control_ScrollFlow_Item final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<UI_Control_ScrollFlow_Item>& type);

  /// Binds the card, and takes its picture and lock from the catalogue and the record.
  void Init(engine::Ref<UI_Control_ScrollFlow> carousel, int cardIndex);
  void Drag(float value) { MoveTo(v + value); }
  void MoveTo(float trackValue);
  void SetSelectColor(bool isCenter);
  /// Unlocks this card's skin, puts it on and centres the card.
  void UnlockSkin();

  bool isUnlock = false;
  int index = 0;  ///< The skin's, or the weapon's level - 1.
  float v = 0;    ///< Its place on the track.
  float sv = 0;   ///< Its scale.

 private:
  engine::Ref<engine::SceneObject> lockFlag;
  engine::Ref<UI_Control_ScrollFlow> parent;
  engine::Ref<engine::Image> img;
  bool _looksUnlocked = false;  ///< Also true of a weapon that can be tried.
  bool _centred = false;
};
