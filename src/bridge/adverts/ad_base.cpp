/*
 * Stands in for adverts on the desktop by reporting success to `ADManager` before `OpenAd` has
 * even returned.
 */
#include "bridge/adverts/ad_base.h"

#include "bridge/adverts/ad_manager.h"
#include "engine/base/log.h"

namespace Zeph {

void ADPc::OpenAd(const std::string& adName) {
  engine::Log::Info("The desktop has no advert to show: " + adName + " is watched at once");
  ADManager::Instance()->VideoCallBack(adName + "#true");
}

}  // namespace Zeph
