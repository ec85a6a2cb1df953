#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/behaviour.h"

namespace engine {

/// Plays one clip at a time, in real time, until it ends or the source is stopped, disabled or destroyed. It behaves
/// the same whether or not there is a sound device.
class AudioSource final : public Behaviour {
 public:
  static void Describe(TypeBuilder<AudioSource>& type);

  /// The clip and the loop flag count from the next `Play`.
  Ref<AudioClip> Clip() const { return _clip; }
  void SetClip(Ref<AudioClip> clip) { _clip = clip; }
  bool Loop() const { return _loop; }
  void SetLoop(bool loop) { _loop = loop; }

  /// A muted source goes on playing, unheard.
  bool Mute() const { return _mute; }
  void SetMute(bool mute) { _mute = mute; }

  /// From 0 to 1.
  float Volume() const { return _volume; }

  /// Starts the clip from its beginning. Does nothing without a clip, or on an inactive object.
  void Play();
  void Stop() { _end = 0; }
  bool IsPlaying() const { return Time::RealSinceStartup() < _end; }

 private:
  void OnEnable() override;
  void OnDisable() override { Stop(); }

  Ref<AudioClip> _clip;
  bool _loop = false;
  bool _mute = false;
  bool _playOnEnable = false;
  float _volume = 1;

  double _end = 0;  ///< The real time at which it falls silent.
};

}  // namespace engine
