/*
 * Takes the absence of the key from the cache as the sign of a first session, testing it before
 * the body writes the version.
 */
#include "framework/data/store/user_data_infos.h"

#include "engine/runtime/application.h"
#include "framework/data/store/data_cache.h"

namespace Corvana::Services::MetaGame::UserDataInfos {
namespace DataCache = DevTools::Cache::DataCache;

UserDataInfos::UserDataInfos() : IsFirstSession(!DataCache::HasDataKey(FIRST_VERSION_PLAYED)) {
  if (IsFirstSession) DataCache::CacheValue(FIRST_VERSION_PLAYED, engine::Application::Project().version);
}

}  // namespace Corvana::Services::MetaGame::UserDataInfos
