#include <iostream>

#include "drive/driver.h"
#include "engine/base/text.h"

int main(int argc, char** argv) {
  app::Options options;
  if (const auto exitCode = app::ParseOptions(app::Program::Driver, argc, argv, options)) return *exitCode;

  try {
    drive::Driver driver(options);
    for (std::string line; std::getline(std::cin, line);) {
      if (!engine::Trim(line).empty()) std::cout << engine::WriteJson(driver.Execute(line)) << std::endl;
    }
  } catch (const std::exception& error) {
    engine::Log::Error(error.what());
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
