#include <random>

#include "app/start_up.h"
#include "engine/audio/mixer.h"
#include "engine/platform/window_loop.h"
#include "engine/runtime/machine.h"

int main(int argc, char** argv) {
  app::Options options;
  if (const auto exitCode = app::ParseOptions(app::Program::Game, argc, argv, options)) return *exitCode;

  try {
    engine::EngineSetup setup = app::MakeSetup(options);
    setup.clock = std::make_shared<engine::SystemClock>();
    setup.entropy = std::uint64_t{std::random_device()()} << 32 | std::random_device()();
    setup.device.network = engine::SystemNetwork();
    engine::Engine engine(std::move(setup));
    engine::WindowLoop loop(engine);
    engine::Mixer::Open();
    engine.Start(options.scene);
    loop.Run();
  } catch (const std::exception& error) {
    engine::Log::Error(error.what());
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
