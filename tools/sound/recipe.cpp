/*
 * Reads a YAML recipe into the plain structs that the synthesizer renders. ParseRecipe settles
 * tempo and length first, since every track's steps are measured in beats. Each track then gets a
 * Sequencer, which turns its pattern words into timed notes, and a Voice built from its sound
 * settings. Problems end in an exception, most of them through Fail, which adds the line number.
 */
#include "sound/recipe.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string_view>

namespace sound {
namespace {

constexpr float kGhostLoudness = 0.45f;
constexpr float kDrumPitch = 36;

[[noreturn]] void Fail(const YAML::Node& node, std::string_view problem) {
  // The parser counts lines from 0, people from 1.
  throw std::runtime_error(fmt::format("line {}: {}", node.Mark().line + 1, problem));
}

// Without this check a misspelt key would go unnoticed, because Get would quietly return its
// fallback.
void AllowOnly(const YAML::Node& map, std::initializer_list<std::string_view> keys) {
  for (const auto& entry : map) {
    const std::string& key = entry.first.Scalar();
    if (std::find(keys.begin(), keys.end(), key) == keys.end()) Fail(entry.first, "unknown key " + key);
  }
}

template <class T>
T Get(const YAML::Node& map, const char* key, T fallback) {
  return map[key] ? map[key].as<T>() : fallback;
}

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> words;
  std::istringstream stream(text);
  for (std::string word; std::getline(stream, word, separator);) {
    // Dropping empty words lets patterns be aligned with extra spaces, and means that ParsePitch
    // never gets an empty name.
    if (!word.empty()) words.push_back(word);
  }
  return words;
}

std::optional<int> ParseInt(std::string_view text) {
  // from_chars accepts a minus sign but no plus, so `+5` needs this. Trailing characters, an empty
  // text and overflow all give no value.
  if (text.starts_with('+')) text.remove_prefix(1);
  int value = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
  return error == std::errc{} && end == text.end() ? std::optional(value) : std::nullopt;
}

float ParsePitch(std::string_view name, const YAML::Node& where) {
  if (name == "x") return kDrumPitch;
  // The index of each letter is its distance from C in semitones, with spaces for the black keys:
  // C is 0, E is 4, F is 5, B is 11.
  constexpr std::string_view kOctave = "C D EF G A B";
  const size_t degree = kOctave.find(name.front());
  const int accidental = name.size() < 2 ? 0 : (name[1] == '#') - (name[1] == 'b');
  const std::optional<int> octave = ParseInt(name.substr(accidental == 0 ? 1 : 2));
  if (degree == kOctave.npos || !octave) Fail(where, fmt::format("{} is not a note", name));
  // `A4` gives 12 * 5 + 9 = 69, the pitch of 440 Hz, and `Bb3` gives 12 * 4 + 11 - 1 = 58.
  return static_cast<float>(12 * (*octave + 1) + static_cast<int>(degree) + accidental);
}

Wave ParseWave(const YAML::Node& node) {
  // The order must match the enum Wave, because the index is cast to it.
  constexpr std::array<std::string_view, 5> kNames{"sine", "triangle", "square", "saw", "noise"};
  const auto found = std::find(kNames.begin(), kNames.end(), node.Scalar());
  if (found == kNames.end()) Fail(node, "unknown wave " + node.Scalar());
  return static_cast<Wave>(found - kNames.begin());
}

Glide ParseGlide(const YAML::Node& node) {
  // A single number is a constant: both ends are equal, and the default time stays above 0 for the
  // division in the synthesizer.
  if (node.IsScalar()) return {node.as<float>(), node.as<float>()};
  const auto [from, to, time] = node.as<std::array<float, 3>>();
  if (time <= 0) Fail(node, "a glide takes some time");
  return {from, to, time};
}

Voice ParseVoice(const YAML::Node& node) {
  Voice voice;
  if (node["wave"]) voice.wave = ParseWave(node["wave"]);
  if (node["envelope"]) {
    const auto [attack, decay, sustain, release] = node["envelope"].as<std::array<float, 4>>();
    // The synthesizer also divides by these three times.
    if (std::min({attack, decay, release}) <= 0) Fail(node["envelope"], "a time of 0 would click");
    voice.envelope = {attack, decay, sustain, release};
  }
  // A voice has one filter. If several keys are given, the last in this list wins, whatever their
  // order in the recipe.
  for (const auto& [key, kind] : {std::pair{"lowPass", FilterKind::LowPass},
                                  {"bandPass", FilterKind::BandPass},
                                  {"highPass", FilterKind::HighPass}}) {
    if (!node[key]) continue;
    voice.filter = kind;
    voice.cutoff = ParseGlide(node[key]);
  }
  if (node["bend"]) voice.bend = ParseGlide(node["bend"]);
  if (node["bellDepth"]) voice.bellDepth = ParseGlide(node["bellDepth"]);
  // The fallback is 1, not the 0 of Voice, so a recipe that sets only `bellDepth` gets a modulator
  // at the note's own frequency.
  voice.bellRatio = Get(node, "bellRatio", 1.0f);
  voice.resonance = Get(node, "resonance", voice.resonance);
  voice.detune = Get(node, "detune", voice.detune);
  voice.vibrato = Get(node, "vibrato", voice.vibrato);
  return voice;
}

/// Writes a track's patterns out as notes, one step after another.
class Sequencer {
 public:
  Sequencer(double stepSeconds, float swing) : _stepSeconds(stepSeconds), _swing(swing) {}

  // May be called repeatedly: the step count carries on, so patterns follow each other and a tie
  // at the start of one lengthens the notes that ended the last.
  void Append(const YAML::Node& pattern, int transpose) {
    for (std::string word : Split(pattern.Scalar(), ' ')) {
      if (word == "|") continue;
      const double start = TimeOf(_step), end = TimeOf(_step + 1);
      ++_step;
      if (word == "-") {
        // Lengths are measured afresh from each note's start, so a chord grows as a whole. With
        // steps of 0.5 s, `C4 - -` lasts 0.5, then 1, then 1.5 s.
        for (size_t i = _firstSounding; i < _notes.size(); ++i) _notes[i].length = end - _notes[i].start;
        continue;
      }
      // Set before the rest is handled: after a `.` no note lies beyond this index, so a following
      // tie lengthens nothing.
      _firstSounding = _notes.size();
      if (word == ".") continue;
      // The mark stands at the end of the word and softens the whole chord, as in `C4+E4~`.
      const bool ghost = word.ends_with('~');
      if (ghost) word.pop_back();
      for (const std::string& name : Split(word, '+')) {
        _notes.push_back({start, end - start, ParsePitch(name, pattern) + static_cast<float>(transpose),
                          ghost ? kGhostLoudness : 1});
      }
    }
  }

  /// `order` holds words such as `verse`, `verse+5` (transposed) and `verse*4` (repeated).
  void Arrange(const YAML::Node& order, const YAML::Node& patterns) {
    for (const std::string& word : Split(order.Scalar(), ' ')) {
      if (word == "|") continue;
      // Clamping turns "not found" into the end of the word. In `verse+5*2` the sign is at 5 and
      // the star at 7, giving the name `verse`, transpose 5 and 2 repeats. A pattern whose name
      // contains `+`, `-` or `*` therefore cannot be reached.
      const size_t star = std::min(word.find('*'), word.size());
      const size_t sign = std::min(word.find_first_of("+-"), star);
      const auto repeats = star < word.size() ? ParseInt(word.substr(star + 1)) : 1;
      const auto transpose = sign < star ? ParseInt(word.substr(sign, star - sign)) : 0;
      const YAML::Node pattern = patterns[word.substr(0, sign)];
      if (!pattern || !repeats || !transpose) Fail(order, word + " names no pattern");
      for (int i = 0; i < *repeats; ++i) Append(pattern, *transpose);
    }
  }

  // Counts whole steps without swing, so the length stays exact even after an odd number of them.
  double Seconds() const { return _step * _stepSeconds; }
  const std::vector<Note>& Notes() const { return _notes; }

 private:
  // Swing delays odd steps by a share of a step. With 0.25 s steps and a swing of 0.5, step 1
  // starts at 0.375 s instead of 0.25, while step 2 stays at 0.5.
  double TimeOf(int step) const { return (step + (step % 2 == 1 ? _swing : 0.0)) * _stepSeconds; }

  double _stepSeconds;
  float _swing;
  int _step = 0;
  size_t _firstSounding = 0;  ///< The notes from here on are lengthened by a tie.
  std::vector<Note> _notes;
};

}  // namespace

Recipe ParseRecipe(const std::string& text) {
  const YAML::Node root = YAML::Load(text);
  AllowOnly(root, {"tempo", "beats", "loop", "peak", "tracks"});
  // Seconds per beat: a tempo of 120 gives 0.5, so 8 beats last 4 s.
  const double beatSeconds = 60 / Get(root, "tempo", 60.0);

  Recipe recipe;
  recipe.seconds = Get(root, "beats", 0.0) * beatSeconds;
  recipe.loop = Get(root, "loop", false);
  recipe.peak = Get(root, "peak", recipe.peak);
  // Also catches a missing `beats`, which counts as 0, and a tempo of 0, which makes the length
  // infinite or not a number.
  if (!std::isfinite(recipe.seconds) || recipe.seconds <= 0) Fail(root, "beats and tempo must be above 0");
  if (recipe.peak <= 0 || recipe.peak >= 1) Fail(root, "peak must lie between 0 and 1");

  for (const auto& entry : root["tracks"]) {
    const YAML::Node& node = entry.second;
    AllowOnly(node, {"wave", "envelope", "bend", "lowPass", "bandPass", "highPass", "resonance", "detune", "vibrato",
                     "bellRatio", "bellDepth", "gain", "pan", "room", "step", "swing", "patterns", "play"});
    if (!node["play"]) Fail(entry.first, "the track has nothing to play");
    Sequencer sequencer(Get(node, "step", 1.0) * beatSeconds, Get(node, "swing", 0.0f));
    if (node["patterns"]) {
      sequencer.Arrange(node["play"], node["patterns"]);
    } else {
      sequencer.Append(node["play"], 0);
    }
    // A miscounted bar would shift everything after it, so the tracks of a loop must fill it exactly.
    constexpr double kSlack = 1e-3;
    const double excess = sequencer.Seconds() - recipe.seconds;
    // A sound that does not loop may have shorter tracks, but none longer. In a 2 s loop at tempo
    // 120, seven steps of half a beat last 1.75 s, and the error reports 3.5 beats.
    if (excess > kSlack || (recipe.loop && excess < -kSlack)) {
      Fail(entry.first, fmt::format("the track lasts {:g} beats", sequencer.Seconds() / beatSeconds));
    }
    recipe.tracks.push_back({ParseVoice(node), sequencer.Notes(), Get(node, "gain", 1.0f), Get(node, "pan", 0.0f),
                             Get(node, "room", 0.0f)});
  }
  return recipe;
}

}  // namespace sound
