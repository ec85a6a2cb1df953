#pragma once

#include <array>
#include <filesystem>
#include <map>

#include "engine/base/ref.h"
#include "engine/runtime/system.h"

struct Mix_Chunk;
struct _Mix_Music;

namespace engine {

class AudioSource;

/// Makes the audio sources heard. It only reads them, and exists only in a program that asks for it. A long clip, the
/// music, is read from its file as it plays rather than decoded whole; only one plays at a time, so a long clip started
/// on one source silences that of another.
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
  _Mix_Music* StreamOf(const std::filesystem::path& file);
  void Release(int channel);
  void ReleaseStream();

  bool _open = false;
  std::array<Ref<AudioSource>, kChannels> _sources;
  Ref<AudioSource> _streamSource;  ///< The source whose long clip is playing.
  std::map<std::filesystem::path, Mix_Chunk*> _samples;
  std::map<std::filesystem::path, _Mix_Music*> _streams;
};

}  // namespace engine
