#pragma once

#include <array>
#include <string>
#include <vector>

#include "sound/recipe.h"

namespace sound {

constexpr int kSampleRate = 44100;

/// Left and right, from -1 to 1.
using Frame = std::array<float, 2>;

/// What rings on past the end of a loop is mixed into its start, so the seam is like any other moment.
/// A sound that does not loop fades out over its last instants.
std::vector<Frame> Render(const Recipe& recipe);

/// The bytes of a 16-bit stereo WAV file.
std::string EncodeWav(const std::vector<Frame>& frames);

}  // namespace sound
