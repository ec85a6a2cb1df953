/*
 * Mutes the sources that are still audible and lists them in shared state, so that unmuting leaves
 * the others alone.
 */
#include "bridge/adverts/sound.h"

#include "engine/audio/audio_source.h"

namespace Zeph::Extend::Sound {
namespace {

struct Muted {
  std::vector<engine::Ref<engine::AudioSource>> audioSources;
};

}  // namespace

void SoundMute() {
  for (const auto& source : engine::FindObjectsOfType<engine::AudioSource>()) {
    if (source->Mute()) continue;
    source->SetMute(true);
    engine::Global<Muted>().audioSources.push_back(source);
  }
}

void SoundOpen() {
  for (const auto& source : std::exchange(engine::Global<Muted>().audioSources, {})) {
    // A source may have been destroyed while the advert played.
    if (source) source->SetMute(false);
  }
}

}  // namespace Zeph::Extend::Sound
