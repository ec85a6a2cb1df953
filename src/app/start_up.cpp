/*
 * Assembles the engine's setup and runs the game in a window. `MakeSetup` fills what depends on
 * the options and lets each layer register itself; `PlayInWindow` adds the clock, entropy and
 * network state of the real machine before handing the setup to the engine. Failures in either
 * travel as exceptions to one handler, which turns them into the exit code.
 */
#include "app/start_up.h"

#include <cstdint>
#include <cstdlib>
#include <exception>
#include <memory>
#include <random>
#include <utility>

#include "app/host/advert_card.h"
#include "app/host/substitute_host.h"
#include "bridge/types.h"
#include "demos/types.h"
#include "engine/audio/mixer.h"
#include "engine/base/log.h"
#include "engine/platform/error_box.h"
#include "engine/platform/window_loop.h"
#include "engine/runtime/clock.h"
#include "engine/runtime/machine.h"
#include "framework/types.h"
#include "game/types.h"
#include "services/types.h"

namespace app {
namespace {

constexpr char kErrorTitle[] = "Ostrel";

}  // namespace

engine::EngineSetup MakeSetup(const Options& options) {
  engine::EngineSetup setup;
  setup.assetFolders = engine::InstalledAssetFolders();
  setup.dataFolder = options.dataFolder.empty() ? engine::UserDataFolder() / "ostrel" : options.dataFolder;
  setup.device.language = options.language.empty() ? engine::SystemLanguage() : options.language;
  setup.device.installMode = options.staff ? engine::InstallMode::DeveloperBuild : engine::InstallMode::Store;
  // With `HostKind::None` the setup's host is left as it was constructed.
  if (options.host == HostKind::Substitute) setup.host = std::make_shared<SubstituteHost>(options.adverts);

  framework::Register(setup);
  bridge::Register(setup);
  services::Register(setup);
  game::Register(setup);
  demos::Register(setup);
  setup.types.Add<HostCard, AdvertCard>();
  return setup;
}

int PlayInWindow(const Options& options) {
  try {
    engine::EngineSetup setup = MakeSetup(options);
    setup.clock = std::make_shared<engine::SystemClock>();
    // Two 32-bit draws make one 64-bit value. The first is widened before the shift, as shifting a
    // 32-bit value by 32 is undefined.
    setup.entropy = std::uint64_t{std::random_device()()} << 32 | std::random_device()();
    setup.device.network = engine::SystemNetwork();
    engine::Engine engine(std::move(setup));
    engine::WindowLoop loop(engine);
    engine::Mixer::Open();
    engine.Start(options.scene);
    loop.Run();
  } catch (const std::exception& error) {
    engine::Log::Error(error.what());
    // The engine and the loop are already destroyed here, as leaving the `try` block unwinds them
    // before the handler runs.
    if (options.errorBox) engine::ShowErrorBox(kErrorTitle, error.what());
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}

}  // namespace app
