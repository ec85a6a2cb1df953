#pragma once

#include "engine/async/promise.h"
#include "framework/core/runtime/settings_asset_singleton.h"
#include "framework/data/media/cached_image.h"

namespace Corvana::Services::DevTools {

/// Where media live. None of these has a scheme.
class MediaSettings final : public Tools::HarbekData::SettingsAssetSingleton<MediaSettings> {
 public:
  static void Describe(engine::TypeBuilder<MediaSettings>& type);
  void OnInit() override {}

  std::string shortAddress;   ///< The storage's own host.
  std::string bucketAddress;  ///< The same storage as a regional host and a path.
  std::string graphHost;      ///< The social network's, for profile pictures.
};

/// Pictures and JSON files by URL. A medium's id is its URL without the scheme, the extension and the query, and
/// `HarbekStaticData` keeps it under "medias/<id>.json".
namespace Media {

inline constexpr char PATH_TO_CACHED_MEDIAS[] = "medias";

/// Settles within the call: a picture that does not come with the application is refused, never downloaded. Each call
/// makes a new sprite. The editor looks under the storage's bucket address, and the game under its short one.
engine::Promise<engine::Ref<engine::Sprite>> GetSprite(std::string_view url, bool noStreamingAssetsCache = false,
                                                       bool isEditorUsing = false);
engine::Promise<engine::Ref<engine::Sprite>> DownloadProfilePicture(std::string_view url);
engine::Promise<engine::Ref<engine::Sprite>> DownloadProfilePictureFacebook(std::string_view facebookId);

/// None when the static data has no such picture.
Libs::JSON::JSONPtr<CachedImage> LoadLocalSprite(std::string_view spriteId);

/// Takes the URL as it stands, whichever of the storage's addresses it has.
void RemoveImage(std::string_view url);

/// The id's folder and its last piece. Throws `ArgumentError` when the URL has no id or the id no folder.
std::pair<std::string, std::string> GetAssetBundleInfos(std::string_view url);
void RemoveAssetBundleVersionName(std::string_view assetKey);

/// From memory, else from the static data, else downloaded and kept for the rest of the run.
engine::Promise<Libs::JSON::JSONObjectPtr> GetJSONFile(const std::string& url);

}  // namespace Media

}  // namespace Corvana::Services::DevTools
