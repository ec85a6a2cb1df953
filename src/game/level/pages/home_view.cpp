/*
 * Sets up the camera and the landing doors for the home page, and undoes the shortened view when a
 * run starts. Showing the page shuts the doors and only marks the camera as due; the late update
 * then places it and cuts its far plane just past the landing. Starting a game opens the doors and
 * gives the far plane back.
 */
#include "game/level/pages/home_view.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "game/level/camera/camera_controller.h"
#include "game/level/camera/camera_settings.h"
#include "game/level/flow/game_flow.h"
#include "game/level/pages/page_flow_controller.h"

namespace Ostrel {
namespace {
constexpr engine::AnimatorId kOpen{"Open"};
}  // namespace

void HomeView::Describe(engine::TypeBuilder<HomeView>& type) {
  type.Field("_settings", &HomeView::_settings)
      .Field("_landing", &HomeView::_landing)
      .Field("_reachPastLanding", &HomeView::_reachPastLanding);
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
  // The exchange clears the mark in either case, so a request that finds the game no longer at
  // home is dropped, not kept for later.
  if (!std::exchange(_isCameraDue, false) || GameFlow::Status() != GameFlowStatus::Home) return;
  const auto camera = engine::FindObjectOfType<CameraController>();
  camera->SetSettings(_settings);
  camera->SnapPosition();
  camera->SnapRotation();
  // Must follow the snaps, because the landing's depth is measured from where the camera stands.
  ReachPastTheLanding();
}

void HomeView::OpenLanding() {
  _landing->SetBool(kOpen, true);
  const engine::Ref<engine::Camera> camera = engine::Camera::Main();
  // Nothing is saved on a start without a cut, and the far plane is then left alone.
  if (camera && _openReach) camera->farPlane = *_openReach;
  _openReach.reset();
}

void HomeView::ReachPastTheLanding() {
  const engine::Ref<engine::Camera> camera = engine::Camera::Main();
  if (!camera) return;
  // The doors are shown only once the landing has shut, which may be after this frame.
  engine::Extent landing;
  for (const engine::Ref<engine::Renderer>& renderer :
       _landing->GetComponentsInChildren<engine::Renderer>(engine::Inactive::Include))
    landing.Add(renderer->WorldExtent());
  // With no renderer to measure, the view keeps its reach.
  if (landing.IsEmpty()) return;
  // Saved only once per cut. Showing home twice without a run between would otherwise save the
  // shortened plane as the camera's own.
  if (!_openReach) _openReach = camera->farPlane;
  // With an own reach of 100, a landing 12 deep and 1 beyond it, the plane goes to 13. The minimum
  // means that the cut never lengthens the view.
  camera->farPlane = std::min(*_openReach, camera->GetView().FarDepthOf(landing) + _reachPastLanding);
}

}  // namespace Ostrel
