/*
 * Keeps playback as an end time on the real clock, so a source starts and ends alike with or
 * without a mixer to make it heard.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/mixer.h"

namespace engine {

void AudioSource::Describe(TypeBuilder<AudioSource>& type) {
  type.Field("clip", &AudioSource::_clip)
      .Field("loop", &AudioSource::_loop)
      .Field("mute", &AudioSource::_mute)
      .Field("playOnEnable", &AudioSource::_playOnEnable)
      .Field("volume", &AudioSource::_volume)
      .Property("IsPlaying", &AudioSource::IsPlaying)
      .Operation("Play", &AudioSource::Play)
      .Operation("Stop", &AudioSource::Stop);
}

void AudioSource::Play() {
  if (!_clip || !Enabled() || !Owner().ActiveInHierarchy()) return;
  // A 2.5-second clip started at 10 ends at 12.5; a looped one goes on until Stop.
  _end = Time::RealSinceStartup() + (_loop ? kInfinity : _clip->Length());
  if (Mixer* mixer = FindGlobal<Mixer>()) mixer->Start(*this);
}

void AudioSource::OnEnable() {
  if (_playOnEnable) Play();
}

}  // namespace engine
