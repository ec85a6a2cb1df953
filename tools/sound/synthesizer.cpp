/*
 * Renders a recipe to stereo samples and packs them as a WAV file. Each note is synthesized alone
 * in mono, then panned into a mix that is longer than the sound, with a share sent to the
 * reverberation. Render folds that tail back into a loop or cuts it off with a fade, and scales to
 * the peak last, once nothing more can change the level. Phases and steps are counted in cycles,
 * not radians, and a step is the advance per sample.
 */
#include "sound/synthesizer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>

namespace sound {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kSampleSeconds = 1.0f / kSampleRate;
// Room after the end for releases and echoes; whatever rings longer is dropped.
constexpr double kTailSeconds = 4;
constexpr double kFadeOutSeconds = 0.03;
constexpr float kVibratoHertz = 5.5f;
constexpr float kVibratoOnsetSeconds = 0.35f;
/// Pitch, cutoff and bell depth move slowly enough to be worked out once for this many samples.
constexpr size_t kControlBlock = 16;

size_t Samples(double seconds) { return static_cast<size_t>(std::llround(seconds * kSampleRate)); }

float Evaluate(const Glide& glide, float time) {
  // Starts at `from` and covers about 63% of the way in each `time`: from 12 to 0 with time 0.1,
  // it is at 4.4 after 0.1 s. The time must not be 0.
  return glide.to + (glide.from - glide.to) * std::exp(-time / glide.time);
}

float Evaluate(const Envelope& envelope, float time, float noteLength) {
  const float rise = std::min(time / envelope.attack, 1.0f);
  const float body = Evaluate(Glide{1, envelope.sustain, envelope.decay}, std::max(time - envelope.attack, 0.0f));
  // Stays at 1 until the note's length is reached, then falls to 0; squared below, it is at a
  // quarter halfway through the release. As a factor it fades from whatever level the note has, so
  // a release during the attack makes no jump.
  const float fall = std::clamp(1 - (time - noteLength) / envelope.release, 0.0f, 1.0f);
  return rise * body * fall * fall;
}

/// Rounds off a wave's jump at phase 0, which would otherwise alias.
float SoftenJump(float phase, float step) {
  // The correction spans one step on either side of the wrap, running up to 1 before it and from
  // -1 after it. Subtracted from a saw, which drops from 1 to -1, it brings both sides to 0 at the
  // jump.
  if (phase < step) return -(1 - phase / step) * (1 - phase / step);
  if (phase > 1 - step) return (1 + (phase - 1) / step) * (1 + (phase - 1) / step);
  return 0;
}

// Rounding down, not towards zero, also wraps negative phases, which a bell shift can produce:
// -0.25 becomes 0.75.
float Fraction(float value) { return value - std::floor(value); }

float Oscillate(Wave wave, float phase, float step, std::minstd_rand& noise) {
  switch (wave) {
    case Wave::Sine: return std::sin(2 * kPi * phase);
    // The offset makes it start like a sine: 0 at phase 0, 1 at 0.25 and -1 at 0.75.
    case Wave::Triangle: return 4 * std::abs(Fraction(phase + 0.75f) - 0.5f) - 1;
    case Wave::Square:
      // The square jumps up at phase 0 and down at 0.5, hence the two corrections with opposite
      // signs.
      return (phase < 0.5f ? 1.0f : -1.0f) + SoftenJump(phase, step) - SoftenJump(Fraction(phase + 0.5f), step);
    case Wave::Saw: return 2 * phase - 1 - SoftenJump(phase, step);
    case Wave::Noise: break;
  }
  // Noise ignores the phase, so pitch does not affect it.
  return 2 * static_cast<float>(noise()) / static_cast<float>(std::minstd_rand::max()) - 1;
}

/// A two-pole state-variable filter, stable however fast its cutoff moves.
class Filter {
 public:
  Filter(FilterKind kind, float resonance) : _kind(kind), _damping(1 / resonance) {}

  // The tangent grows without bound towards half the sample rate; the cap holds the cutoff at
  // 19845 Hz.
  void Tune(float hertz) { _gain = std::tan(kPi * std::min(hertz * kSampleSeconds, 0.45f)); }

  float Process(float input) {
    if (_kind == FilterKind::None) return input;
    // Solves for this sample's output with its own feedback included, which is what the division
    // is for. The members `_band` and `_low` keep integrator state between samples, not the
    // outputs.
    const float band = (_band + _gain * (input - _low)) / (1 + _gain * (_gain + _damping));
    const float low = _low + _gain * band;
    _band = 2 * band - _band;
    _low = 2 * low - _low;
    if (_kind == FilterKind::HighPass) return input - _damping * band - low;
    return _kind == FilterKind::LowPass ? low : band;
  }

 private:
  FilterKind _kind;
  float _damping;
  float _gain = 0, _band = 0, _low = 0;
};

std::vector<float> RenderNote(const Voice& voice, const Note& note, std::minstd_rand& noise) {
  std::vector<float> samples(Samples(note.length + voice.envelope.release));
  // Half the detune goes each way, with 1200 cents to the octave: 10 cents put one oscillator 5
  // above the note and the other 5 below.
  const float spread = std::exp2(voice.detune / 2400);
  Filter filter(voice.filter, voice.resonance);
  float sharpPhase = 0, flatPhase = 0.25f, bellPhase = 0;
  float step = 0, bellDepth = 0;
  for (size_t i = 0; i < samples.size(); ++i) {
    const float time = static_cast<float>(i) * kSampleSeconds;
    // True for sample 0, so the step, bell depth and filter are set before their first use.
    if (i % kControlBlock == 0) {
      const float vibrato =
          voice.vibrato * std::min(time / kVibratoOnsetSeconds, 1.0f) * std::sin(2 * kPi * kVibratoHertz * time);
      // Pitch 69 gives 440 / 44100, about 0.01 cycles per sample, and 12 semitones more double it.
      step = 440 * std::exp2((note.pitch + Evaluate(voice.bend, time) + vibrato - 69) / 12) * kSampleSeconds;
      bellDepth = Evaluate(voice.bellDepth, time) / (2 * kPi);
      filter.Tune(Evaluate(voice.cutoff, time));
    }
    const float shift = bellDepth == 0 ? 0 : bellDepth * std::sin(2 * kPi * bellPhase);
    float value = Oscillate(voice.wave, Fraction(sharpPhase + shift), step, noise);
    if (voice.detune != 0) value = (value + Oscillate(voice.wave, Fraction(flatPhase + shift), step, noise)) / 2;
    // Phases are accumulated, not computed from the time, so a change of pitch bends the wave
    // without a jump.
    sharpPhase = Fraction(sharpPhase + step * spread);
    flatPhase = Fraction(flatPhase + step / spread);
    bellPhase = Fraction(bellPhase + step * voice.bellRatio);
    samples[i] = filter.Process(value) * Evaluate(voice.envelope, time, static_cast<float>(note.length));
  }
  return samples;
}

/// Damped echoes in parallel, smeared by all-pass stages; each ear hears its own set of delays.
void AddRoom(const std::vector<float>& send, std::vector<Frame>& mix) {
  constexpr std::array<size_t, 5> kEchoDelays{1201, 1373, 1523, 1697, 1871};
  constexpr std::array<size_t, 3> kSmearDelays{241, 419, 587};
  constexpr size_t kEarOffset = 37;
  constexpr float kFeedback = 0.8f, kBrightness = 0.6f, kSmear = 0.55f;
  constexpr float kInaudible = 1e-12f;  // Keeps the dying echoes out of the slow, denormal range.
  for (size_t ear = 0; ear < 2; ++ear) {
    std::vector<float> wet(send.size());
    for (size_t delay : kEchoDelays) {
      std::vector<float> line(delay + ear * kEarOffset);
      float damped = 0;
      for (size_t i = 0; i < send.size(); ++i) {
        // The line is a ring: before it is overwritten, this slot holds what was stored one full
        // delay ago.
        float& echo = line[i % line.size()];
        wet[i] += echo / kEchoDelays.size();
        // Smoothing inside the feedback loop makes high frequencies die away faster than low ones.
        damped += (echo - damped) * kBrightness;
        echo = send[i] + damped * kFeedback + kInaudible;
      }
    }
    for (size_t delay : kSmearDelays) {
      std::vector<float> line(delay + ear * kEarOffset);
      for (size_t i = 0; i < wet.size(); ++i) {
        float& held = line[i % line.size()];
        const float fed = wet[i] + held * kSmear;
        // Must use the old `held`, so the slot is overwritten only afterwards.
        wet[i] = held - fed * kSmear;
        held = fed;
      }
    }
    for (size_t i = 0; i < wet.size(); ++i) mix[i][ear] += wet[i];
  }
}

std::vector<Frame> MixWithTail(const Recipe& recipe) {
  std::vector<Frame> mix(Samples(recipe.seconds + kTailSeconds));
  std::vector<float> send(mix.size());
  // One generator with the default seed serves all notes, so a recipe gives the same noise on
  // every run, but adding a noise note changes those after it.
  std::minstd_rand noise;
  for (const Track& track : recipe.tracks) {
    // Maps pan -1 to 1 onto a quarter circle, which keeps the total power constant: the centre
    // gives each ear 0.707.
    const float angle = (track.pan + 1) * kPi / 4;
    const float left = std::cos(angle), right = std::sin(angle);
    for (const Note& note : track.notes) {
      const std::vector<float> samples = RenderNote(track.voice, note, noise);
      const size_t start = Samples(note.start);
      for (size_t i = 0; i < samples.size() && start + i < mix.size(); ++i) {
        const float value = samples[i] * track.gain * note.loudness;
        mix[start + i][0] += value * left;
        mix[start + i][1] += value * right;
        send[start + i] += value * track.room;
      }
    }
  }
  AddRoom(send, mix);
  return mix;
}

void ScaleToPeak(std::vector<Frame>& frames, float peak) {
  float loudest = 0;
  // One factor serves both ears, which preserves the panning: a loudest sample of 1.4 and a peak
  // of 0.7 halve everything.
  for (const Frame& frame : frames) loudest = std::max({loudest, std::abs(frame[0]), std::abs(frame[1])});
  if (loudest == 0) return;
  for (Frame& frame : frames) {
    for (float& sample : frame) sample *= peak / loudest;
  }
}

void AppendLittleEndian(std::string& bytes, uint32_t value, int size) {
  for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>(value >> (8 * i)));
}

}  // namespace

std::vector<Frame> Render(const Recipe& recipe) {
  std::vector<Frame> frames = MixWithTail(recipe);
  // At least one frame, so the remainder below never divides by 0.
  const size_t length = std::max<size_t>(Samples(recipe.seconds), 1);
  const size_t fade = std::min(Samples(kFadeOutSeconds), length);
  for (size_t ear = 0; ear < 2; ++ear) {
    if (recipe.loop) {
      // A tail longer than the loop wraps several times: with a length of 44100, frame 88210 lands
      // on 10. Only frames before `length` are written, so none is added twice.
      for (size_t i = length; i < frames.size(); ++i) frames[i % length][ear] += frames[i][ear];
    } else {
      // Runs backwards from the last frame, which is multiplied by 0.
      for (size_t i = 0; i < fade; ++i) frames[length - 1 - i][ear] *= static_cast<float>(i) / static_cast<float>(fade);
    }
  }
  // The tail can go only now, after the loop has taken it in.
  frames.resize(length);
  ScaleToPeak(frames, recipe.peak);
  return frames;
}

std::string EncodeWav(const std::vector<Frame>& frames) {
  constexpr uint32_t kChannels = 2, kSampleBytes = 2, kFrameBytes = kChannels * kSampleBytes;
  constexpr uint32_t kHeaderRest = 36, kFormatBytes = 16, kUncompressed = 1;
  const auto dataBytes = static_cast<uint32_t>(frames.size() * kFrameBytes);
  std::string bytes = "RIFF";
  // Counts all bytes after this field: one second of sound has 176400 data bytes, so 176436 is
  // written.
  AppendLittleEndian(bytes, kHeaderRest + dataBytes, 4);
  bytes += "WAVEfmt ";
  AppendLittleEndian(bytes, kFormatBytes, 4);
  AppendLittleEndian(bytes, kUncompressed, 2);
  AppendLittleEndian(bytes, kChannels, 2);
  AppendLittleEndian(bytes, kSampleRate, 4);
  AppendLittleEndian(bytes, kSampleRate * kFrameBytes, 4);
  AppendLittleEndian(bytes, kFrameBytes, 2);
  AppendLittleEndian(bytes, 8 * kSampleBytes, 2);
  bytes += "data";
  AppendLittleEndian(bytes, dataBytes, 4);
  for (const Frame& frame : frames) {
    for (float sample : frame) {
      // The conversion keeps the two's complement bits, of which the low two bytes are stored: -1
      // becomes FF FF. A peak below 1 keeps samples within 16 bits.
      AppendLittleEndian(bytes, static_cast<uint32_t>(std::lround(sample * INT16_MAX)), kSampleBytes);
    }
  }
  return bytes;
}

}  // namespace sound
