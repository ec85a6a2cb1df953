/*
 * Publishes four of the general calls by name, and sets up `CoreAndroid` or `CorePc` as the
 * interface that `CoreManager` forwards to.
 */
#include "bridge/core/core_manager.h"

#include "bridge/core/core_android.h"

namespace Zeph {

void CoreManager::Describe(engine::TypeBuilder<CoreManager>& type) {
  type.Operation("OpenUserAgreement", &CoreManager::OpenUserAgreement)
      .Operation("OpenPrivacyPolicy", &CoreManager::OpenPrivacyPolicy)
      .Operation("OpenFeedback", &CoreManager::OpenFeedback)
      .Operation("GetChannel", &CoreManager::GetChannel);
}

void CoreManager::init() { EnsureInterface<CoreAndroid, CorePc>(); }

}  // namespace Zeph
