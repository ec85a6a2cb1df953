/*
 * Hands the engine the framework's component and settings types and queues three start functions,
 * without running any of them itself. Types go into the setup's type list, while the functions go
 * into two lists, one for before the first scene and one for after it. The settings of the
 * encryption are queued ahead of the online logger.
 */
#include "framework/types.h"

#include "engine/runtime/engine.h"
#include "framework/core/extensions/effects/deform.h"
#include "framework/core/extensions/effects/directional_blur.h"
#include "framework/core/extensions/effects/dissolve.h"
#include "framework/core/extensions/effects/environment_checker.h"
#include "framework/core/extensions/effects/shock_wave.h"
#include "framework/core/log/console_tag_enabler_object.h"
#include "framework/core/runtime/disabler.h"
#include "framework/core/runtime/main_thread_executor.h"
#include "framework/core/tools/device/adapt_dpi_drag_threshold.h"
#include "framework/core/tools/device/adjust_grid_layout_cell_size.h"
#include "framework/core/tools/device/ui_rotator.h"
#include "framework/core/tools/events/component_listener_ref.h"
#include "framework/core/tools/text/corvana_encryption.h"
#include "framework/data/backoffice/applications/application_settings.h"
#include "framework/data/backoffice/tooling/build_team_settings.h"
#include "framework/data/backoffice/tooling/symbols_manager.h"
#include "framework/data/backoffice/workspace_settings.h"
#include "framework/data/media/harbek_static_data.h"
#include "framework/data/media/language/localized_text_behaviour.h"
#include "framework/data/media/media.h"
#include "framework/data/store/corvanaer_checker.h"
#include "framework/data/store/online_logger.h"

namespace framework {

// Changes the caller's setup in place. Hooks are appended, so a second call on the same setup
// would queue each of them twice.
void Register(engine::EngineSetup& setup) {
  using namespace Corvana;
  namespace Encryption = Harbek::Tools::Encryption;
  namespace Staff = Services::ExternalServices::CorvanaerChecker;

  setup.types.Add<ConsoleTagEnablerObject, Staff::IsCorvanaerSettings, Encryption::EncryptionSettings>();
  setup.types
      .Add<Tools::Ambit::MainThreadExecutor, Tools::Ambit::Disabler, Services::DevTools::Event::ComponentListenerRef>();
  setup.types.Add<Tools::Class::AdaptDpiDragThreshold, Tools::UI::AdjustGridLayoutCellSize, Tools::UI::UIRotator>();
  setup.types.Add<Dissolve, FX::DirectionalBlur, Graphic::Deform, Graphic::ShockWave, EnvironmentCheckerBehaviour>();

  // Stores the function itself, not its result, so nothing is loaded while Register runs.
  setup.beforeFirstScene.push_back(Encryption::CorvanaEncryption::LoadSettings);
  setup.types.Add<Services::Nimbrel::WorkspaceSettings, Services::Nimbrel::ApplicationSettings,
                  Services::Nimbrel::BuildTeamSettings, Services::DevTools::SymbolsManager>();
  setup.types.Add<Tools::HarbekData::HarbekStaticData, Tools::Ambit::OnlineLoggerSettings,
                  Services::DevTools::MediaSettings, Services::DevTools::Language::LocalizedTextBehaviour>();

  // Stands behind LoadSettings in the same list, so a walk from front to back reaches the settings
  // first. Keep this order when adding hooks.
  setup.beforeFirstScene.push_back(Tools::Ambit::OnlineLogger::InstantiateOnGameStart);
  setup.afterFirstScene.push_back(Staff::CorvanaerChecker::OnGameStartStatic);
}

}  // namespace framework
