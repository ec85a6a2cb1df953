/*
 * Switches the animator's "Alarm" flag on at BeforeLooseGame and off at AfterFloorSpawn, through
 * handlers added once at start.
 */
#include "game/level/presentation/alarm_light.h"

#include "engine/animation/animator.h"
#include "game/level/floors/stage_controller.h"
#include "game/level/flow/game_flow.h"

void AlarmLight::OnStart() {
  Ostrel::GameFlow::Event::BeforeLooseGame().Add(this, [this] { SetAlarm(true); });
  Ostrel::LevelDesign::StageController::Instance()->AfterFloorSpawn.Add(this, [this] { SetAlarm(false); });
}

void AlarmLight::SetAlarm(bool on) { GetComponent<engine::Animator>()->SetBool("Alarm", on); }
