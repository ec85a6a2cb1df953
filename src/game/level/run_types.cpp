/*
 * Hands the types of a run to the engine's type registry in one call. The lists are grouped by
 * theme: variables, flow, floors and keys, transitions and pages, counters and labels, hacking,
 * presentation, utilities and level generation. A new type needs both its header among the
 * includes and its name in a list, as including the header alone registers nothing. The sight
 * components, such as `FieldOfView`, are not in these lists.
 */
#include "game/level/run_types.h"

#include "engine/reflect/type_registry.h"
#include "game/level/elevator/elevator.h"
#include "game/level/elevator/endgame_continue.h"
#include "game/level/elevator/floor_transition_controller.h"
#include "game/level/floors/building.h"
#include "game/level/floors/room_pattern.h"
#include "game/level/floors/spawn_random_one_child.h"
#include "game/level/floors/stage_controller.h"
#include "game/level/floors/stage_spawn_system.h"
#include "game/level/flow/game_flow.h"
#include "game/level/flow/mission_controller.h"
#include "game/level/flow/my_game_controller.h"
#include "game/level/flow/new_weapon_popup.h"
#include "game/level/flow/reward_box.h"
#include "game/level/flow/run_triggers.h"
#include "game/level/generator/classic_spawner.h"
#include "game/level/generator/custom_pattern_descriptor.h"
#include "game/level/generator/debug_chooser.h"
#include "game/level/generator/deck_picker.h"
#include "game/level/generator/infinite_chooser.h"
#include "game/level/generator/level_generator_behaviour.h"
#include "game/level/generator/pattern_descriptor.h"
#include "game/level/generator/stage_chooser.h"
#include "game/level/hacking/basic_hackable_object.h"
#include "game/level/hacking/hack_tutorial_controller.h"
#include "game/level/hacking/hackable_thing.h"
#include "game/level/hacking/hacking_filter.h"
#include "game/level/hacking/hacking_trigger.h"
#include "game/level/hacking/path_changer_hackable_door.h"
#include "game/level/hud/boss_data_display.h"
#include "game/level/hud/check_pin.h"
#include "game/level/hud/dynamic_current_stage.h"
#include "game/level/hud/floor_counter.h"
#include "game/level/hud/floor_label.h"
#include "game/level/hud/house_number.h"
#include "game/level/hud/stage_counter.h"
#include "game/level/keys/key_spawn_point.h"
#include "game/level/keys/key_wallet.h"
#include "game/level/pages/end_game_panel.h"
#include "game/level/pages/end_stage_transition.h"
#include "game/level/pages/home_view.h"
#include "game/level/pages/page_flow_controller.h"
#include "game/level/presentation/alarm_light.h"
#include "game/level/presentation/audio_manager.h"
#include "game/level/presentation/color_controller.h"
#include "game/level/presentation/color_palette.h"
#include "game/level/presentation/dynamic_props.h"
#include "game/level/presentation/force_aspect.h"
#include "game/level/utilities/dynamic_text.h"
#include "game/level/utilities/rewarded_button_container.h"
#include "game/level/utilities/size_from_distance.h"
#include "game/level/utilities/solidify.h"
#include "game/level/variables/variable_ref.h"

// The using-directives end with this function, so the short names do not spread through the file.
// Should two of these namespaces come to declare the same name, its unqualified use below would no
// longer compile and would have to be qualified.
void game::AddRunTypes(engine::TypeRegistry& types) {
  using namespace Corvana::Services::GameTools::LevelGenerator;
  using namespace Glisk;
  using namespace Ostrel;
  using namespace Ostrel::Hacking;
  using namespace Ostrel::LevelDesign;
  using namespace Ostrel::UI;

  // `BoolReference` is the type of the fog switch, which `FogProjector` writes and
  // `ForProjectorDaddy` reads.
  types.Add<VariableRef, BoolReference, IntVariable, FloatVariable, StringVariable, V2Reference, V3Reference>();
  // `MissionOrderData` and the four triggers have no headers of their own names; other headers in
  // the includes declare them.
  types.Add<MyGameController, MissionController, MissionOrderData, NewWeaponPopup, RewardBox, NextFloorTrigger,
            DoorTrigger, WinTrigger, LooseTrigger>();
  types.Add<StageController, StageSpawnSystem, RoomPattern, Building, StageData, SpawnRandomOneChild, KeySpawnPoint,
            KeyWallet>();
  types.Add<FloorTransitionController, Elevator, EndgameContinue, PageFlowController, HomeView, EndGamePanel,
            EndStageTransition>();
  // `LevelLabel` likewise comes from a header that is named after another type.
  types.Add<FloorCounter, FloorLabel, StageCounter, LevelLabel, CheckPin, BossDataDisplay, HouseNumber,
            DynamicCurrentStage>();
  types.Add<HackingTrigger, BasicHackableObject, PathChangerHackableDoor, HackingFilter, HackTutorialController>();
  // `ColorPalette` and `TemplateReference` are assets, not behaviours; they stand beside the
  // components whose described fields refer to them.
  types.Add<ColorController, ColorPalette, TemplateReference, DynamicProps, AlarmLight, AudioManager, ForceAspect>();
  // `DynamicTextDisplay` and `DynamicTextDisplayer` are two separate types, and both have to stay
  // in the list.
  types.Add<DynamicTextDisplay, DynamicTextDisplayer, RewardedButtonContainer, SizeFromDistance, Solidify>();
  types.Add<LevelGeneratorBehaviour, CustomPatternDescriptor, ClassicSpawner, DeckPicker, DebugChooser, InfiniteChooser,
            StageChooser>();
}
