/*
 * Reads the command line, then plays the game unless parsing gave an exit code.
 */
#include "app/options.h"
#include "app/start_up.h"

int main(int argc, char** argv) {
  app::Options options;
  if (const auto exitCode = app::ParseOptions(app::Program::Game, argc, argv, options)) return *exitCode;
  return app::PlayInWindow(options);
}
