#include "game/progression/screens/loading_scene.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "bridge/core/core_manager.h"
#include "engine/base/log.h"
#include "engine/runtime/application.h"
#include "engine/runtime/crash_reporter.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_loader.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/progression/record/global_date.h"

namespace {

constexpr float kHoldSeconds = 0.5f;
constexpr float kFillSeconds = 2;
constexpr int kHighestPercent = 99;
constexpr int kGameScene = 1;
/// Read in each frame of the fill, so that the frame that loads the game scene only wakes it. The scene names about
/// 400 files, each parsed and then resolved, and a fill at 60 frames a second has 120 frames: 80 of them read.
constexpr int kReadAheadFiles = 10;
/// Then the game scene's pieces built in each frame (objects made, its own and its templates', and components' fields
/// read): its build ends about 18 frames before the fill does, and no field's read shares a frame with many others.
constexpr int kReadAheadPieces = 500;

}  // namespace

void LoadingScene::Describe(engine::TypeBuilder<LoadingScene>& type) {
  type.Field("sliderBar", &LoadingScene::sliderBar)
      .Field("loadingText", &LoadingScene::loadingText)
      .Field("_crashReportId", &LoadingScene::_crashReportId)
      .Operation("UnLockSkinAndWeapon", &LoadingScene::UnLockSkinAndWeapon);
}

void LoadingScene::OnStart() {
  engine::Log::Info("项目ID：" + Zeph::CoreManager::Instance()->GetPrjid());
  GlobalDate::Instance().channel = Zeph::CoreManager::Instance()->GetChannel();
  engine::Log::Info("渠道：" + GlobalDate::Instance().channel);

  engine::CrashReporter& reporter = engine::CrashReporter::Instance();
  reporter.SetDebugMode(true);
  reporter.Start(_crashReportId);
  reporter.EnableExceptionHandler();

  StartRoutine(Load());
}

engine::Routine LoadingScene::Load() {
  ShowProgress(0);
  co_await engine::RealSeconds{kHoldSeconds};
  const std::vector<std::string>& scenes = engine::Application::Project().scenes;
  std::optional<engine::SceneReadAhead> readAhead;
  if (scenes.size() > kGameScene) readAhead.emplace(scenes[kGameScene]);
  for (float elapsed = 0; elapsed < kFillSeconds;) {
    ShowProgress(elapsed / kFillSeconds);
    if (readAhead && !readAhead->Done()) readAhead->Step(kReadAheadFiles, kReadAheadPieces);
    elapsed += engine::Time::Delta();
    co_await engine::NextFrame{};
  }
  engine::Scenes::Load(kGameScene);
}

void LoadingScene::ShowProgress(float fraction) {
  sliderBar->SetFillAmount(fraction);
  loadingText->SetText(fmt::format("{}%", std::clamp(static_cast<int>(fraction * 100), 0, kHighestPercent)));
}
