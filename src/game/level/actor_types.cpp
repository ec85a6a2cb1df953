/*
 * Adds the types that make up a level to the engine's registry. They are grouped by the folder of
 * their headers, one call for each: paths, agent, camera, characters, combat, sight, guards,
 * hazards and effects. The function keeps no state and creates no actor; it only passes types to
 * the registry that the caller owns.
 */
#include "game/level/actor_types.h"

#include "engine/reflect/type_registry.h"
#include "game/level/agent/perso_game_flow.h"
#include "game/level/agent/perso_input.h"
#include "game/level/agent/perso_mover.h"
#include "game/level/agent/player_aim_display.h"
#include "game/level/agent/player_analytics.h"
#include "game/level/agent/player_animator.h"
#include "game/level/agent/player_death.h"
#include "game/level/agent/player_joystick_controller.h"
#include "game/level/agent/player_path_controller.h"
#include "game/level/agent/player_path_follower.h"
#include "game/level/agent/player_shooter.h"
#include "game/level/agent/player_show_gun.h"
#include "game/level/agent/player_skinner.h"
#include "game/level/camera/camera_controller.h"
#include "game/level/camera/camera_settings.h"
#include "game/level/camera/camera_settings_trigger.h"
#include "game/level/camera/camera_setup.h"
#include "game/level/characters/character_animation_rotation_follower.h"
#include "game/level/characters/character_animations.h"
#include "game/level/characters/character_ik.h"
#include "game/level/characters/character_model.h"
#include "game/level/characters/character_ragdoll.h"
#include "game/level/characters/guy.h"
#include "game/level/characters/guy_ui_pins.h"
#include "game/level/characters/hp_bar.h"
#include "game/level/combat/bullet.h"
#include "game/level/combat/cross_hair.h"
#include "game/level/combat/guy_shooter.h"
#include "game/level/combat/guy_shooter_gun.h"
#include "game/level/combat/skin_model.h"
#include "game/level/combat/weapon_data.h"
#include "game/level/effects/billboard_transform.h"
#include "game/level/effects/fx_controller.h"
#include "game/level/effects/time_controller.h"
#include "game/level/guards/boss.h"
#include "game/level/guards/boss_checker.h"
#include "game/level/guards/boss_skinner.h"
#include "game/level/guards/enemy.h"
#include "game/level/guards/enemy2.h"
#include "game/level/guards/enemy_detect_animation.h"
#include "game/level/guards/enemy_hp_controller.h"
#include "game/level/guards/enemy_money_particles.h"
#include "game/level/hazards/cam_detection_zone.h"
#include "game/level/hazards/explosive_barrel.h"
#include "game/level/hazards/flame_thrower.h"
#include "game/level/hazards/laser.h"
#include "game/level/paths/arrival_mark.h"
#include "game/level/paths/level_path_display.h"
#include "game/level/paths/path_follower.h"
#include "game/level/paths/path_portion.h"
#include "game/level/paths/simple_path.h"
#include "game/level/paths/sweep.h"
#include "game/level/paths/test_path_follower.h"
#include "game/level/sight/field_of_view.h"
#include "game/level/sight/fog_coverable.h"
#include "game/level/sight/fog_projector.h"
#include "game/level/sight/for_projector_daddy.h"
#include "game/level/sight/guy_shooter_range_view.h"
#include "game/level/sight/view_mesh_tester.h"

namespace game {

// A new actor type needs its header above and its name in one of these lists. A misspelled name
// stops the build, but a type left out compiles just the same, so check the list when adding a
// class.
void AddActorTypes(engine::TypeRegistry& types) {
  using namespace Ostrel;
  // PathPortion lives in the namespace Rovakin, so it needs its qualifier even with the
  // using-directive for Ostrel.
  types.Add<ArrivalMark, LevelPathDisplay, PathFollower, Rovakin::PathPortion, SimplePath, Sweep, TestPathFollower>();
  // The small first letter of playerShowGun is part of its name. PlayerAimDisplay is declared in
  // the global namespace, not in Ostrel, and is found here without a qualifier all the same.
  types.Add<PersoGameFlow, PersoInput, PersoMover, PlayerAimDisplay, PlayerAnalytics, PlayerAnimator, PlayerDeath,
            PlayerJoystickController, PlayerPathController, PlayerPathFollower, PlayerShooter, playerShowGun,
            PlayerSkinner>();
  // Four camera headers serve these six types: CameraSetupRef and CameraSetupTrigger have no
  // header named after them.
  types.Add<CameraController, CameraSettings, CameraSettingsTrigger, CameraSetup, CameraSetupRef, CameraSetupTrigger>();
  // Guy belongs to the agent as well: PersoGameFlow fetches it from its own object to handle lives
  // and death.
  types.Add<CharacterAnimationRotationFollower, CharacterAnimations, CharacterIK, CharacterModel, CharacterRagdoll, Guy,
            GuyUiPins, HpBar>();
  // PlayerAimDisplay depends on two of these, asking its own object for a GuyShooter and searching
  // the scene for a CrossHair.
  types.Add<Bullet, CrossHair, GuyShooter, GuyShooterGun, SkinModel, WeaponData>();
  // FogProjector and ForProjectorDaddy differ in spelling, Fog against For, as their headers do.
  types.Add<FieldOfView, FogCoverable, FogProjector, ForProjectorDaddy, GuyShooterRangeView, ViewMeshTester>();
  types.Add<Boss, BossChecker, BossSkinner, Enemy, Enemy2, EnemyDetectAnimation, EnemyHPController,
            EnemyMoneyParticles>();
  types.Add<CamDetectionZone, ExplosiveBarrel, FlameThrower, Laser>();
  // PlayerAimDisplay searches for TimeController by type and slows time through it during an aim.
  types.Add<BillboardTransform, FXController, TimeController>();
}

}  // namespace game
