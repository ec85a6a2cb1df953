#pragma once

#include <string>
#include <vector>

namespace sound {

enum class Wave { Sine, Triangle, Square, Saw, Noise };
enum class FilterKind { None, LowPass, BandPass, HighPass };

/// Loudness over one note. Times are seconds.
struct Envelope {
  float attack = 0.004f;
  float decay = 0.2f;  ///< Time constant of the fall from 1 to `sustain`.
  float sustain = 0;
  float release = 0.05f;
};

/// A value that starts each note at `from` and settles on `to`, with the time constant `time`.
struct Glide {
  float from = 0;
  float to = 0;
  float time = 1;
};

/// How every note of a track sounds.
struct Voice {
  Wave wave = Wave::Sine;
  Envelope envelope;
  Glide bend;  ///< Semitones added to the note.
  FilterKind filter = FilterKind::None;
  Glide cutoff;  ///< Hertz.
  float resonance = 0.7f;
  float detune = 0;     ///< Cents between two oscillators; 0 runs only one.
  float vibrato = 0;    ///< Depth in semitones.
  float bellRatio = 0;  ///< Frequency of the phase modulator, as a multiple of the note's.
  Glide bellDepth;      ///< Radians.
};

struct Note {
  double start = 0;   ///< Seconds.
  double length = 0;  ///< Seconds until the release begins.
  float pitch = 0;    ///< Semitones; 69 is 440 Hz.
  float loudness = 1;
};

struct Track {
  Voice voice;
  std::vector<Note> notes;
  float gain = 1;
  float pan = 0;   ///< -1 left to 1 right.
  float room = 0;  ///< Share sent to the reverberation.
};

/// One sound, as `docs/sounds.md` describes it.
struct Recipe {
  double seconds = 0;
  bool loop = false;
  float peak = 0.7f;  ///< The loudest sample is scaled to this.
  std::vector<Track> tracks;
};

/// Throws `std::runtime_error`, naming the line, for anything it does not understand.
Recipe ParseRecipe(const std::string& text);

}  // namespace sound
