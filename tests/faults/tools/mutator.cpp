/*
 * Makes each input from a random sample by damaging it one to four times and, about once in a
 * hundred, flooding it with one repeated word. The random numbers come from a single generator
 * with a fixed seed, so adding, removing or reordering a draw changes the inputs that follow.
 */
#include "faults/tools/mutator.h"

namespace {

using namespace std::string_literals;

constexpr std::size_t kMostDamages = 4;
constexpr std::size_t kLongestPiece = 12;
/// Enough copies of a bracket or a tag to overflow the stack of a reader that recurses.
constexpr std::size_t kFlood = 30'000;
constexpr std::size_t kFloodRarity = 100;

/// Extreme lengths and counts, in binary and in digits, and broken UTF-8.
const std::vector kExtremes{"\0\0\0\0"s,   "\xff\xff\xff\xff"s,    "\xff\xff\xff\x7f"s,
                            "\0\0\0\x80"s, "\0\0\0\x10"s,          "\xff\xff\xff\xff\x07"s,
                            "2147483648"s, "999999999"s,           "-1"s,
                            "\xed\xa0"s,   "99999999999999999999"s};

}  // namespace

// Neither list may be empty, since OneOf indexes whatever list it is given.
Mutator::Mutator(std::vector<std::string> samples, std::vector<std::string> words)
    : _samples(std::move(samples)), _words(std::move(words)) {}

std::string Mutator::Next() {
  std::string input = OneOf(_samples);
  for (std::size_t left = 1 + Below(kMostDamages); left > 0; --left) Damage(input);
  // The flood goes in after the damage, so no later erasure or cut shortens it.
  if (Below(kFloodRarity) == 0) {
    const std::string& word = OneOf(_words);
    std::string flood;
    for (std::size_t left = Below(kFlood); left > 0; --left) flood += word;
    input.insert(Below(input.size() + 1), flood);
  }
  return input;
}

void Mutator::Damage(std::string& input) {
  const std::size_t at = Below(input.size() + 1);
  // Near the end this lengthens the input: four bytes written at offset 3 of a five-byte text
  // replace two and leave seven. At the very end it appends.
  const auto overwrite = [&](const std::string& bytes) { input.replace(at, bytes.size(), bytes); };
  switch (Below(8)) {
    case 0: return overwrite({static_cast<char>(_random.NextBits())});
    case 1: return overwrite({static_cast<char>(input[at] ^ (1 << Below(8)))});
    case 2: return overwrite(OneOf(kExtremes));
    case 3: return overwrite(OneOf(_words));
    case 4: input.insert(at, OneOf(_words)); return;
    case 5: input.erase(at, 1 + Below(kLongestPiece)); return;
    case 6: return input.resize(at);
    default:
      const std::string& other = OneOf(_samples);
      const std::size_t start = Below(other.size());
      // The count may run past the end of the other sample; insert then takes what is left from
      // `start`.
      input.insert(at, other, start, 1 + Below(other.size()));
  }
}

std::size_t Mutator::Below(std::size_t limit) { return _random.Range(0, static_cast<int>(limit)); }

const std::string& Mutator::OneOf(const std::vector<std::string>& texts) { return texts[Below(texts.size())]; }
