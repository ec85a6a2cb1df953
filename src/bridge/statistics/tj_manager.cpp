/*
 * Chooses the statistics object for the platform: `TjAndroid` for the host, `TjPc` for the
 * desktop.
 */
#include "bridge/statistics/tj_manager.h"

#include "bridge/statistics/tj_android.h"

namespace Zeph {

void TjManager::init() { EnsureInterface<TjAndroid, TjPc>(); }

}  // namespace Zeph
