#include "app/start_up.h"

#include "app/host/advert_card.h"
#include "app/host/substitute_host.h"
#include "bridge/types.h"
#include "demos/types.h"
#include "engine/runtime/machine.h"
#include "framework/types.h"
#include "game/types.h"
#include "services/types.h"

namespace app {

engine::EngineSetup MakeSetup(const Options& options) {
  engine::EngineSetup setup;
  setup.assetFolders = engine::InstalledAssetFolders();
  setup.dataFolder = options.dataFolder.empty() ? engine::UserDataFolder() / "ostrel" : options.dataFolder;
  setup.device.language = options.language.empty() ? engine::SystemLanguage() : options.language;
  setup.device.installMode = options.staff ? engine::InstallMode::DeveloperBuild : engine::InstallMode::Store;
  if (options.host == HostKind::Substitute) setup.host = std::make_shared<SubstituteHost>(options.adverts);

  framework::Register(setup);
  bridge::Register(setup);
  services::Register(setup);
  game::Register(setup);
  demos::Register(setup);
  setup.types.Add<HostCard, AdvertCard>();
  return setup;
}

}  // namespace app
