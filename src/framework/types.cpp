#include "framework/types.h"

#include "engine/runtime/engine.h"
#include "framework/core/log/console_tag_enabler_object.h"
#include "framework/core/runtime/disabler.h"
#include "framework/core/runtime/main_thread_executor.h"
#include "framework/core/tools/events/component_listener_ref.h"
#include "framework/data/store/corvanaer_checker.h"

namespace framework {

void Register(engine::EngineSetup& setup) {
  using namespace Corvana;
  namespace Staff = Services::ExternalServices::CorvanaerChecker;

  setup.types.Add<ConsoleTagEnablerObject, Staff::IsCorvanaerSettings>();
  setup.types
      .Add<Tools::Ambit::MainThreadExecutor, Tools::Ambit::Disabler, Services::DevTools::Event::ComponentListenerRef>();

  setup.afterFirstScene.push_back(Staff::CorvanaerChecker::OnGameStartStatic);
}

}  // namespace framework
