#include "services/types.h"

#include "engine/assets/resources.h"
#include "engine/runtime/engine.h"
#include "framework/data/store/corvanaer_checker.h"
#include "services/ab_testing/ab_testing.h"
#include "services/analytics/analytics_provider_config.h"
#include "services/console/console_displayer.h"
#include "services/console/corvana_search_scene_object_command.h"
#include "services/rating/android_popups.h"
#include "services/rating/rating_settings.h"
#include "services/renderer_3d/renderer_3d_controller.h"

namespace services {
namespace {

void OfferConsoleToStaff() {
  if (!Corvana::Services::ExternalServices::CorvanaerChecker::CorvanaerChecker::IsCorvanaer()) return;
  // Made now, so that its log holds the start of the first scene.
  engine::Global<engine::Console>();
  const auto console = engine::Instantiate(engine::Resources::Load<engine::Template>("ui/console"));
  console->SetName("Console");
  engine::KeepAcrossScenes(*console);
}

}  // namespace

void Register(engine::EngineSetup& setup) {
  using namespace Corvana::Services::DevTools;
  using namespace Corvana::Services::ExternalServices::Analytics;
  using namespace Corvana::Services::MetaGame::Rating;

  engine::TypeRegistry& types = setup.types;
  // Analytics routes follow this order.
  types.Add<AdjustAnalyticsConfig, AmplitudeAnalyticsConfig, EditorAnalyticsProviderConfiguration,
            FacebookAnalyticsConfig, FirebaseAnalyticsConfig, GameAnalyticsConfig, TenjinAnalyticsConfig,
            WebGLAnalyticsConfig>();
  types.Add<AnalyticsProviderConfig, Corvana::VKT::ABTesting::ABTesting, Corvana::Tools::UI::Renderer3DController>();
  types.Add<RatingSettings, AndroidRateUsPopUp, AndroidDialog, AndroidMessage>();
  types.Add<ConsoleDisplayer, CorvanaSearchSceneObjectCommand>();
  setup.beforeFirstScene.push_back(OfferConsoleToStaff);
}

}  // namespace services
