#include "game/level/pages/home_view.h"

#include "engine/animation/animator.h"
#include "game/level/camera/camera_controller.h"
#include "game/level/camera/camera_settings.h"
#include "game/level/flow/game_flow.h"
#include "game/level/pages/page_flow_controller.h"

namespace Ostrel {
namespace {
constexpr engine::AnimatorId kOpen{"Open"};
}  // namespace

void HomeView::Describe(engine::TypeBuilder<HomeView>& type) {
  type.Field("_settings", &HomeView::_settings).Field("_landing", &HomeView::_landing);
}

void HomeView::OnWake() {
  UI::PageFlowController::Instance()->OnDispHome.Add(this, &HomeView::OnDispHome);
  GameFlow::Event::OnStartGame().Add(this, &HomeView::OpenLanding);
}

void HomeView::OnDispHome() {
  _landing->SetBool(kOpen, false);
  _isCameraDue = true;
}

// Late, because the camera resets itself on the way home, possibly after the page has shown.
void HomeView::OnLateUpdate() {
  if (!std::exchange(_isCameraDue, false) || GameFlow::Status() != GameFlowStatus::Home) return;
  const auto camera = engine::FindObjectOfType<CameraController>();
  camera->SetSettings(_settings);
  camera->SnapPosition();
  camera->SnapRotation();
}

void HomeView::OpenLanding() { _landing->SetBool(kOpen, true); }

}  // namespace Ostrel
