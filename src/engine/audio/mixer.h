#pragma once

#include <array>
#include <filesystem>
#include <map>

#include "engine/base/ref.h"
#include "engine/runtime/system.h"

struct Mix_Chunk;

namespace engine {

class AudioSource;

/// Makes the audio sources heard. It only reads them, and exists only in a program that asks for it.
class Mixer final : public System {
 public:
  /// Opens the sound device for the running engine, before its first scene. Without one, it logs that and answers
  /// false, and the game runs silent.
  static bool Open();

  Mixer();
  ~Mixer() override;

  /// Plays the source's clip from its beginning, in place of whatever the source was playing.
  void Start(AudioSource& source);

  void OnDraw() override;
  void OnPause(bool paused) override;

 private:
  static constexpr int kChannels = 24;

  /// Null for a file that cannot be read.
  Mix_Chunk* SamplesOf(const std::filesystem::path& file);
  void Release(int channel);

  bool _open = false;
  std::array<Ref<AudioSource>, kChannels> _sources;
  std::map<std::filesystem::path, Mix_Chunk*> _samples;
};

}  // namespace engine
