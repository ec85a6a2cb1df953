/*
 * Reads commands from standard input, one a line, and writes a JSON answer for each that is not
 * blank, flushed at once for a waiting caller.
 */
#include <iostream>

#include "drive/driver.h"
#include "engine/base/errors.h"
#include "engine/base/text.h"

int main(int argc, char** argv) {
  app::Options options;
  if (const auto exitCode = app::ParseOptions(app::Program::Driver, argc, argv, options)) return *exitCode;

  try {
    drive::Driver driver(options);
    for (std::string line; std::getline(std::cin, line);) {
      if (engine::Trim(line).empty()) continue;
      const engine::Node answer = driver.Execute(line);
      std::cout << engine::WriteJson(answer) << std::endl;
      // A failed command leaves the loop running; a failed frame ends it, after its answer is out.
      if (driver.HasFailed()) throw engine::DataError(answer["error"].AsText());
    }
  } catch (const std::exception& error) {
    engine::Log::Error(error.what());
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
