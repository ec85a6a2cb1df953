/*
 * Renders a recipe file to a WAV file, passing the text through ParseRecipe, Render and EncodeWav.
 * Exits with 2 for wrong usage and 1 for any failure, which is reported after the recipe's path.
 */
#include <fmt/format.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "sound/synthesizer.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    fmt::print(stderr, "usage: ostrel-sound RECIPE OUTPUT.wav\n");
    return 2;
  }
  try {
    std::ifstream input(argv[1]);
    if (!input) throw std::runtime_error("cannot be read");
    const std::string wav = sound::EncodeWav(sound::Render(sound::ParseRecipe({std::istreambuf_iterator(input), {}})));
    // Opened only once the sound is ready, so a faulty recipe does not truncate an existing
    // output.
    std::ofstream output(argv[2], std::ios::binary);
    // The flush brings out a write error while it can still be reported.
    if (!(output << wav << std::flush)) throw std::runtime_error(fmt::format("cannot write {}", argv[2]));
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", argv[1], error.what());
    return 1;
  }
  return 0;
}
