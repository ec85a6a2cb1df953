/*
 * Enters the demo components in the type registry of an engine's setup. A new behaviour of this
 * layer needs its header included here and its type named in one of the lists, or this function
 * will not register it.
 */
#include "demos/types.h"

#include "demos/demo_script_ab_testing.h"
#include "demos/event_test.h"
#include "demos/model_display_demo.h"
#include "demos/popup_view.h"
#include "demos/progression/new_behaviour_script.h"
#include "demos/progression/save_rend_texture.h"
#include "demos/progression/sequence_test.h"
#include "demos/progression/test_shared_data.h"
#include "demos/saved_data/datacache_test.h"
#include "engine/runtime/engine.h"

namespace demos {

void Register(engine::EngineSetup& setup) {
  engine::TypeRegistry& types = setup.types;
  types.Add<ButtonScript, EventTest, DemoScriptABTesting, DemoScriptPersistentABTesting, ModelDisplayDemo,
            Corvana::Services::MetaGame::Rating::PopupView>();
  types.Add<NewBehaviourScript, SaveRendTexture, SequenceTest, TestSharedData>();
  types.Add<datacacheTest, testLayout>();
}

}  // namespace demos
