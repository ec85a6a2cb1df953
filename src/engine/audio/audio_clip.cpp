/*
 * Reads a clip's length from the fixed 44-byte header alone, leaving the samples to whoever plays
 * the file.
 */
#include "engine/audio/audio_clip.h"

#include <array>
#include <fstream>

#include "engine/assets/resources.h"
#include "engine/base/errors.h"

namespace engine {

Ref<AudioClip> AudioClip::Load(const std::filesystem::path& file) {
  constexpr std::size_t kHeaderSize = 44, kBytesPerSecondAt = 28, kDataTagAt = 36, kDataSizeAt = 40;
  std::array<char, kHeaderSize> bytes{};
  // A file that cannot be opened leaves the zeros, which then fail the RIFF check.
  std::ifstream(file, std::ios::binary).read(bytes.data(), bytes.size());
  const std::string_view header(bytes.data(), bytes.size());
  const auto numberAt = [&](std::size_t offset) {
    std::uint32_t number = 0;
    // Little-endian, so it starts at the highest byte: 44 AC 00 00 gives 0xAC44, or 44100.
    for (int i = 3; i >= 0; --i) number = number << 8 | static_cast<std::uint8_t>(header[offset + i]);
    return static_cast<float>(number);
  };
  if (!header.starts_with("RIFF") || !header.substr(kDataTagAt).starts_with("data") ||
      numberAt(kBytesPerSecondAt) == 0) {
    throw DataError(file.string() + ": not a plain WAV file");
  }
  const Ref<AudioClip> clip = Resources::Create<AudioClip>();
  clip->_file = file;
  // 176400 bytes of data at 88200 a second last 2 seconds.
  clip->_length = numberAt(kDataSizeAt) / numberAt(kBytesPerSecondAt);
  return clip;
}

}  // namespace engine
