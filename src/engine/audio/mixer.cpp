#include "engine/audio/mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/audio_source.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kSpeakers = 2;
constexpr int kBufferFrames = 1024;
/// A sound that is cut off dead clicks.
constexpr int kFadeOutMilliseconds = 60;
/// Leaves room for a few sounds to peak together.
constexpr float kHeadroom = 0.75f;
constexpr int kAllChannels = -1;
constexpr int kForEver = -1, kOnce = 0;
/// Seconds. A clip this long is music: decoded whole it would take 10 MB a minute.
constexpr float kStreamedLength = 10;

/// Each file is read once, whether or not it can be: one that cannot gives null, and a log line the first time.
template <class Loaded, class Load>
Loaded* LoadOnce(std::map<std::filesystem::path, Loaded*>& loaded, const std::filesystem::path& file, Load load) {
  const auto [place, isNew] = loaded.try_emplace(file);
  if (isNew) {
    place->second = load(file.c_str());
    if (!place->second) Log::Error(fmt::format("{}: {}", file.string(), Mix_GetError()));
  }
  return place->second;
}

int VolumeOf(const AudioSource& source) {
  return source.Mute() ? 0 : RoundToInt(Clamp01(source.Volume()) * kHeadroom * MIX_MAX_VOLUME);
}

}  // namespace

bool Mixer::Open() { return Global<Mixer>()._open; }

Mixer::Mixer() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    _open = Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, kSpeakers, kBufferFrames) == 0;
    if (!_open) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  if (_open) {
    Mix_AllocateChannels(kChannels);
  } else {
    Log::Info(fmt::format("No sound device, so the game runs silent: {}", SDL_GetError()));
  }
}

Mixer::~Mixer() {
  if (!_open) return;
  // Freeing a stream that is fading out would wait for the fade.
  Mix_HaltMusic();
  for (const auto& [file, stream] : _streams) Mix_FreeMusic(stream);
  for (const auto& [file, samples] : _samples) Mix_FreeChunk(samples);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::Start(AudioSource& source) {
  if (!_open) return;
  for (int channel = 0; channel < kChannels; ++channel) {
    if (_sources[channel] == &source) Release(channel);
  }
  if (_streamSource == &source) ReleaseStream();
  const AudioClip& clip = *source.Clip();
  if (clip.Length() >= kStreamedLength) {
    Mix_Music* stream = StreamOf(clip.File());
    if (!stream) return;
    // Starting while the last one fades out would wait for the fade.
    if (Mix_FadingMusic() == MIX_FADING_OUT) Mix_HaltMusic();
    Mix_VolumeMusic(VolumeOf(source));
    if (Mix_PlayMusic(stream, source.Loop() ? kForEver : kOnce) == 0) _streamSource = source;
    return;
  }
  Mix_Chunk* samples = SamplesOf(clip.File());
  const int channel = Mix_GroupAvailable(kAllChannels);
  if (!samples || channel < 0) return;
  Mix_Volume(channel, VolumeOf(source));
  Mix_PlayChannel(channel, samples, source.Loop() ? -1 : 0);
  _sources[channel] = source;
}

void Mixer::OnDraw() {
  for (int channel = 0; channel < kChannels; ++channel) {
    const Ref<AudioSource>& source = _sources[channel];
    if (source && source->IsPlaying()) {
      Mix_Volume(channel, VolumeOf(*source));
    } else if (source != Ref<AudioSource>()) {
      Release(channel);
    }
  }
  if (_streamSource && _streamSource->IsPlaying()) {
    Mix_VolumeMusic(VolumeOf(*_streamSource));
  } else if (_streamSource != Ref<AudioSource>()) {
    ReleaseStream();
  }
}

void Mixer::OnPause(bool paused) {
  if (!_open) return;
  if (paused) {
    Mix_Pause(kAllChannels);
    Mix_PauseMusic();
  } else {
    Mix_Resume(kAllChannels);
    Mix_ResumeMusic();
  }
}

Mix_Chunk* Mixer::SamplesOf(const std::filesystem::path& file) {
  return LoadOnce(_samples, file, [](const char* name) { return Mix_LoadWAV(name); });
}

Mix_Music* Mixer::StreamOf(const std::filesystem::path& file) { return LoadOnce(_streams, file, Mix_LoadMUS); }

void Mixer::Release(int channel) {
  _sources[channel] = nullptr;
  // A channel without volume would refuse to fade, and a loop would then hold it for ever.
  if (Mix_FadeOutChannel(channel, kFadeOutMilliseconds) == 0) Mix_HaltChannel(channel);
}

void Mixer::ReleaseStream() {
  _streamSource = nullptr;
  if (Mix_FadeOutMusic(kFadeOutMilliseconds) == 0) Mix_HaltMusic();
}

}  // namespace engine
