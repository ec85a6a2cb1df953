#pragma once

#include <filesystem>

#include "engine/assets/asset.h"

namespace engine {

/// A sound that the build rendered from a recipe. Only the mixer reads its samples.
class AudioClip final : public Asset {
 public:
  /// Throws `DataError` unless the file is a plain WAV.
  static Ref<AudioClip> Load(const std::filesystem::path& file);

  const std::filesystem::path& File() const { return _file; }

  /// Seconds.
  float Length() const { return _length; }

 private:
  std::filesystem::path _file;
  float _length = 0;
};

}  // namespace engine
