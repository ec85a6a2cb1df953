#pragma once

#include <string>

#include "engine/scene/behaviour.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

/// The first scene: starts the process's services, fills a bar and loads the game.
class LoadingScene final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<LoadingScene>& type);

  void UnLockSkinAndWeapon() {}

 private:
  void OnStart() override;
  engine::Routine Load();
  void ShowProgress(float fraction);

  engine::Ref<engine::Image> sliderBar;
  engine::Ref<engine::Label> loadingText;
  std::string _crashReportId;
};
