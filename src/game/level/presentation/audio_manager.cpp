/*
 * Plays the level's sounds through three sources. Music and jingle share bgmSource, so starting
 * one replaces the other, and playBgm tells whether the music is what holds it. StartBgm and
 * StopBgm act on the source only when that flag changes.
 */
#include "game/level/presentation/audio_manager.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"

namespace {

void Play(engine::AudioSource& source, engine::Ref<engine::AudioClip> clip, bool loop) {
  source.SetClip(clip);
  source.SetLoop(loop);
  source.Play();
}

}  // namespace

void AudioManager::Describe(engine::TypeBuilder<AudioManager>& type) {
  type.Field("musicSource", &AudioManager::musicSource)
      .Field("bgmSource", &AudioManager::bgmSource)
      .Field("shootSource", &AudioManager::shootSource)
      .Field("bgm", &AudioManager::bgm)
      .Field("footsteps", &AudioManager::footsteps)
      .Field("lose", &AudioManager::lose)
      .Field("shoot", &AudioManager::shoot)
      .Field("playBgm", &AudioManager::playBgm)
      .Operation("StartBgm", &AudioManager::StartBgm)
      .Operation("StopBgm", &AudioManager::StopBgm)
      .Operation("StopLose", &AudioManager::StopLose);
}

void AudioManager::StartBgm() {
  CloseMute();
  // The exchange sets the flag and yields its old value, so a repeated call does not start the
  // clip over.
  if (!std::exchange(playBgm, true)) Play(*bgmSource, bgm, true);
}

void AudioManager::StopBgm() {
  if (std::exchange(playBgm, false)) bgmSource->Stop();
}

void AudioManager::StartLose() {
  // Clears playBgm as well; left set, it would make a later StartBgm take the jingle for the music
  // and play nothing.
  StopBgm();
  Play(*bgmSource, lose, false);
}

void AudioManager::StopLose() {
  bgmSource->Stop();
  // Forces StartBgm past its check, so the music starts afresh even if it was already playing.
  playBgm = false;
  StartBgm();
}

void AudioManager::StartWalk() {
  CloseMute();
  Play(*musicSource, footsteps, true);
}

void AudioManager::StopWalk() { musicSource->Stop(); }

void AudioManager::StartShoot() {
  CloseMute();
  shootSource->Play();
}

void AudioManager::StopShoot() { shootSource->Stop(); }

void AudioManager::CloseMute() {
  // Lifts the mute from all three sources, whichever sound is about to start.
  for (const auto& source : {shootSource, musicSource, bgmSource}) source->SetMute(false);
}
