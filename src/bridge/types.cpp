/*
 * Adds the bridge's managers to the engine's type registry, together with their platform objects.
 * The Android and desktop classes are both registered whatever the platform; the choice between
 * them is made later, in a manager's `init`.
 */
#include "bridge/types.h"

#include "bridge/adverts/ad_android.h"
#include "bridge/adverts/ad_manager.h"
#include "bridge/core/core_android.h"
#include "bridge/core/core_manager.h"
#include "bridge/promotion/push_item.h"
#include "bridge/promotion/xyx_android.h"
#include "bridge/promotion/xyx_manager.h"
#include "bridge/social/social_android.h"
#include "bridge/social/social_manager.h"
#include "bridge/statistics/tj_android.h"
#include "bridge/statistics/tj_manager.h"
#include "bridge/store/pay_android.h"
#include "bridge/store/pay_manager.h"
#include "bridge/tools/tool_android.h"
#include "bridge/tools/tool_manager.h"
#include "engine/runtime/engine.h"

namespace bridge {

void Register(engine::EngineSetup& setup) {
  using namespace Zeph;
  // A reference, so the additions land in the registry of `setup` itself and not in a copy.
  engine::TypeRegistry& types = setup.types;
  types.Add<ADManager, ADAndroid, ADPc>();
  types.Add<TjManager, TjAndroid, TjPc>();
  types.Add<PayManager, PayAndroid, PayPc>();
  types.Add<CoreManager, CoreAndroid, CorePc>();
  // The same pair appears in `SocialManager::init`. A new platform class has to be named in both
  // places, and this holds for the statistics, store and tool managers too.
  types.Add<SocialManager, SocialAndroid, SocialPc>();
  types.Add<ToolManager, ToolAndroid, ToolPc>();
  // `PushItem` is neither a manager nor a platform object, but is registered along with the
  // promotion types.
  types.Add<XyxManager, XyxAndroid, XyxPc, PushItem>();
}

}  // namespace bridge
