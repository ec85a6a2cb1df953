#pragma once

#include <string>
#include <vector>

#include "engine/math/random.h"

/// Makes damaged copies of sound inputs, the same ones on every run.
class Mutator {
 public:
  /// `words` mean something in the inputs' format, and are worth putting in the wrong places.
  Mutator(std::vector<std::string> samples, std::vector<std::string> words);

  std::string Next();

 private:
  void Damage(std::string& input);
  std::size_t Below(std::size_t limit);
  const std::string& OneOf(const std::vector<std::string>& texts);

  std::vector<std::string> _samples;
  std::vector<std::string> _words;
  engine::Random _random{1};
};
