#include "bridge/adverts/ad_base.h"

#include "bridge/adverts/ad_manager.h"

namespace Zeph {

void ADPc::OpenAd(const std::string& adName) { ADManager::Instance()->VideoCallBack(adName + "#true"); }

}  // namespace Zeph
