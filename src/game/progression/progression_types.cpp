/*
 * Hands the types of the backpack, lists, merge grid, record, screens, shop, tutorial, upgrade,
 * wallet and widgets to the engine's type registry. It is one function without state of its own,
 * called with the registry to fill. The calls follow the folders of the includes, one call for
 * each folder, so a new type needs its header above and its name in the matching call.
 */
#include "game/progression/progression_types.h"

#include "engine/reflect/type_registry.h"
#include "game/progression/backpack/sub_packsack_panel.h"
#include "game/progression/backpack/ui_control_scroll_flow.h"
#include "game/progression/backpack/ui_control_scroll_flow_item.h"
#include "game/progression/lists/c_drag_on_card.h"
#include "game/progression/lists/c_fix_grid_rect.h"
#include "game/progression/lists/c_fix_grid_rect_base.h"
#include "game/progression/lists/enhance_item.h"
#include "game/progression/lists/enhance_show.h"
#include "game/progression/lists/enhancel_scroll_view.h"
#include "game/progression/merge/compound_break_panel.h"
#include "game/progression/merge/compound_controller.h"
#include "game/progression/merge/compound_grid.h"
#include "game/progression/merge/compound_upgrade_panel.h"
#include "game/progression/merge/drag_sprite.h"
#include "game/progression/record/game_data_manager.h"
#include "game/progression/screens/exit_panel.h"
#include "game/progression/screens/loading_scene.h"
#include "game/progression/screens/localized_text.h"
#include "game/progression/screens/main_panel.h"
#include "game/progression/screens/my_level_label.h"
#include "game/progression/screens/my_stage_counter.h"
#include "game/progression/screens/native_ad_manger.h"
#include "game/progression/screens/ui_manager.h"
#include "game/progression/shop/store_panel.h"
#include "game/progression/shop/store_weapon_item.h"
#include "game/progression/shop/temporary_shop_item_script.h"
#include "game/progression/tutorial/collectible_guide.h"
#include "game/progression/tutorial/guide_manager.h"
#include "game/progression/tutorial/guide_panel.h"
#include "game/progression/upgrade/weapon.h"
#include "game/progression/upgrade/weapon_shooting_room.h"
#include "game/progression/upgrade/weapon_upgrade_controller.h"
#include "game/progression/upgrade/weapon_upgrade_view.h"
#include "game/progression/wallet/collectible_key.h"
#include "game/progression/wallet/key_counter_display.h"
#include "game/progression/wallet/money_particles.h"
#include "game/progression/wallet/wallet.h"
#include "game/progression/widgets/ab_test_changer_temp.h"
#include "game/progression/widgets/ad_reward_button.h"
#include "game/progression/widgets/feedback_behaviour.h"
#include "game/progression/widgets/rewarded_button.h"
#include "game/progression/widgets/rotate_self.h"
#include "game/progression/widgets/target_looker.h"
#include "game/progression/widgets/typewriter_effect.h"

// The using-directives let names such as Wallet, which lives in Ostrel, stand without a qualifier,
// and they end with the function body. A type of the same name in the global namespace would make
// such a name ambiguous.
void game::AddProgressionTypes(engine::TypeRegistry& types) {
  using namespace Corvana::VKT::FeedbackHaptic;
  using namespace Ostrel;
  // The types are template arguments, so a misspelt one is a compile error, while a type left out
  // of the list goes unnoticed by the compiler.
  types.Add<SubPacksackPanel, UI_Control_ScrollFlow, UI_Control_ScrollFlow_Item>();
  types.Add<CDragOnCard, CFixGridRect, CFixGridRectBase, EnhanceItem, EnhanceShow, EnhancelScrollView>();
  // CompoundGrid, CompoundUpgradePanel and DragSprite each have a static Describe that takes a
  // TypeBuilder of their own type and names their fields. MergeEconomy has no entry, being a
  // namespace of free functions.
  types.Add<CompoundBreakPanel, CompoundController, CompoundGrid, CompoundUpgradePanel, DragSprite>();
  types.Add<GameDataManager>();
  types.Add<ExitPanel, LoadingScene, LocalizedText, MainPanel, MyLevelLabel, MyStageCounter, NativeAdManger,
            UIManager>();
  types.Add<StorePanel, StoreWeaponItem, TemporaryShopItemScript>();
  types.Add<CollectibleGuide, GuideManager, GuidePanel>();
  types.Add<Weapon, WeaponShootingRoom, WeaponUpgradeController, WeaponUpgradeView>();
  types.Add<CollectibleKey, KeyCounterDisplay, MoneyParticles, Wallet>();
  types.Add<AbTestChangerTemp, AdRewardButton, FeedbackBehaviour, RewardedButton, RotateSelf, TargetLooker,
            TypewriterEffect>();
}
