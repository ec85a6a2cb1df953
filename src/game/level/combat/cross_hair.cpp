/*
 * Passes the shooter's progress on to the fill images and the animator, and starts and stops the
 * aiming sound. The speed set by `SetAimDuration` stays in force until `Lock` or `Shoot` puts it
 * back to 1, so it has to be set anew for the next aim.
 */
#include "game/level/combat/cross_hair.h"

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/image.h"
#include "game/level/presentation/audio_manager.h"

void CrossHair::Describe(engine::TypeBuilder<CrossHair>& type) {
  type.Field("progressImages", &CrossHair::progressImages)
      .Operation("Aim", &CrossHair::Aim)
      .Operation("Lock", &CrossHair::Lock)
      .Operation("Shoot", &CrossHair::Shoot)
      .Operation("LooseTarget", &CrossHair::LooseTarget);
}

void CrossHair::OnWake() { _animator = GetComponent<engine::Animator>(); }

void CrossHair::SetProgress(float progress) {
  for (const engine::Ref<engine::Image>& image : progressImages) image->SetFillAmount(progress);
}

void CrossHair::SetPosition(engine::Vec3 worldPosition) {
  // The depth is cut off, which leaves the ring flat on the screen at z 0.
  GetTransform().SetPosition(engine::Vec3(engine::Vec2(engine::Camera::Main()->WorldToScreen(worldPosition)), 0.0f));
}

// Half a second plays at speed 2; a duration of 0 or less plays at normal speed instead of
// dividing by it.
void CrossHair::SetAimDuration(float duration) { _animator->SetSpeed(duration > 0.0f ? 1.0f / duration : 1.0f); }

void CrossHair::Aim() {
  _animator->SetBool("Aiming", true);
  AudioManager::Instance()->StartShoot();
}

void CrossHair::Lock() {
  _animator->SetSpeed(1.0f);
  _animator->SetBool("Locked", true);
}

void CrossHair::Shoot() {
  _animator->SetSpeed(1.0f);
  _animator->SetTrigger("Shoot");
}

void CrossHair::LooseTarget() {
  _animator->SetBool("Aiming", false);
  _animator->SetBool("Locked", false);
  AudioManager::Instance()->StopShoot();
}
