#pragma once

#include "framework/core/runtime/singleton_behaviour.h"

namespace engine {
class Button;
class SceneObject;
}  // namespace engine

/// The home screen: the start button, and the widgets that the tutorial reveals one by one.
///
/// During a run it is flattened and not switched off, so the merge grid under it goes on paying.
class MainPanel final : public SingletonBehaviour<MainPanel> {
 public:
  static void Describe(engine::TypeBuilder<MainPanel>& type);

  void ShowDoubleObj();
  void ShowMoneyObj();
  void ShowPause();
  void ShowPlay();
  void OnClickStart();

  engine::Ref<engine::Button> btnStart;

 private:
  void OnWake() override;

  engine::Ref<engine::SceneObject> obj_cg;  ///< The level strip.
  engine::Ref<engine::SceneObject> obj_pause;
  engine::Ref<engine::SceneObject> obj_qd;  ///< The start button.
  engine::Ref<engine::SceneObject> obj_store;
  engine::Ref<engine::SceneObject> obj_double;
  engine::Ref<engine::SceneObject> obj_money;
  engine::Ref<engine::SceneObject> obj_key;
};
