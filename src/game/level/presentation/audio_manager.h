#pragma once

#include "framework/core/runtime/singleton_behaviour.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

/// The level's music, lose jingle, footsteps and aiming sound. An advert mutes the sources from outside; starting any
/// sound but the jingle lifts that again.
class AudioManager final : public SingletonBehaviour<AudioManager> {
 public:
  static void Describe(engine::TypeBuilder<AudioManager>& type);

  /// Leaves music that is playing as it is.
  void StartBgm();
  void StopBgm();
  void StartLose();
  void StopLose();
  void StartWalk();
  void StopWalk();
  void StartShoot();
  void StopShoot();
  void CloseMute();

  engine::Ref<engine::AudioSource> musicSource;  ///< Despite its name, the footsteps.
  engine::Ref<engine::AudioSource> bgmSource;    ///< The music and the jingle.
  engine::Ref<engine::AudioSource> shootSource;  ///< Plays the clip that the scene gave it.
  engine::Ref<engine::AudioClip> bgm;
  engine::Ref<engine::AudioClip> footsteps;
  engine::Ref<engine::AudioClip> lose;
  engine::Ref<engine::AudioClip> shoot;
  bool playBgm = false;  ///< The music is playing.
};
