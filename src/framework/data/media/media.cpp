/*
 * Finds pictures and JSON files by the id cut from their URL, which is also their key in the
 * static data. Pictures come from there alone, while GetJSONFile looks in memory, then in the
 * static data, and downloads last. A downloaded file is put into the static data, where the next
 * call for it finds it. The storage can be written with two addresses, and GetSprite settles on
 * one before it takes the id, because the id contains the host.
 */
#include "framework/data/media/media.h"

#include <fmt/format.h>

#include "engine/assets/bundle_cache.h"
#include "engine/base/errors.h"
#include "engine/base/text.h"
#include "engine/net/http.h"
#include "framework/data/backoffice/web/web_request.h"
#include "framework/data/media/harbek_static_data.h"

namespace Corvana::Services::DevTools {

void MediaSettings::Describe(engine::TypeBuilder<MediaSettings>& type) {
  type.Field("shortAddress", &MediaSettings::shortAddress)
      .Field("bucketAddress", &MediaSettings::bucketAddress)
      .Field("graphHost", &MediaSettings::graphHost);
}

namespace Media {
namespace {

using namespace Libs::JSON;
using engine::Promise;
using Tools::HarbekData::HarbekStaticData;
using SpritePromise = Promise<engine::Ref<engine::Sprite>>;

struct State {
  std::unordered_map<std::string, JSONObjectPtr> JSON_FILES;  ///< By URL.
};

/// The id in a URL; nothing without a scheme or an extension.
std::optional<std::string> GetSplittedURL(std::string_view url) {
  constexpr std::string_view kAfterScheme = "://";
  const std::size_t scheme = url.find(kAfterScheme);
  if (scheme == url.npos) return std::nullopt;
  url.remove_prefix(scheme + kAfterScheme.size());
  // The query goes first, so that a dot in it is not taken for the extension. A missing mark gives
  // npos, the largest value, which std::min passes over. After the scheme, "host/a/b.png?v=2"
  // becomes "host/a/b.png" and then "host/a/b".
  url = url.substr(0, std::min(url.find(kAfterScheme), url.find('?')));
  const std::size_t extension = url.rfind('.');
  return extension == url.npos ? std::nullopt : std::optional(std::string(url.substr(0, extension)));
}

/// An id that was cut inside its host's name would stand for every file of that host.
bool NamesFile(const std::optional<std::string>& id) { return id && id->find('/') != id->npos; }

std::string GetSpritePath(std::string_view id) { return fmt::format("{}/{}.json", PATH_TO_CACHED_MEDIAS, id); }

engine::ArgumentError WrongUrl(std::string_view url) {
  return engine::ArgumentError(fmt::format("Wrong url : {}", url));
}

std::string WithStorageAddress(std::string_view url, bool useBucket) {
  const auto settings = MediaSettings::Instance();
  // Both addresses are needed, one to search for and one to put in its place; without the pair the
  // URL stays as it is.
  if (settings->shortAddress.empty() || settings->bucketAddress.empty()) return std::string(url);
  return useBucket ? engine::ReplaceAll(url, settings->shortAddress, settings->bucketAddress)
                   : engine::ReplaceAll(url, settings->bucketAddress, settings->shortAddress);
}

Promise<JSONObjectPtr> DownloadJSONFileFromInternet(const std::string& url) {
  return Tools::WebRequest::DownloadTextFile(url).Then([](const std::string& text) {
    try {
      // An answer that parses to something other than an object leaves the try block without
      // returning, and so meets the same error as one that does not parse.
      if (const auto object = Tools::WebRequest::ParseAnswer(text).As<JSONObject>()) return object;
    } catch (const engine::Error&) {
      // A text that does not parse is one more way of not being an object.
    }
    throw engine::FormatError("Fail decode text to JSONObject format.");
  });
}

}  // namespace

SpritePromise GetSprite(std::string_view url, bool /*noStreamingAssetsCache*/, bool isEditorUsing) {
  if (url.empty()) return SpritePromise::Rejected(engine::ArgumentError("Missing url"));
  // Either spelling of the storage leads to the same key this way. With the short address "s" and
  // the bucket address "r/b", the game turns "r/b/cat.png" into "s/cat.png" and looks for the id
  // "s/cat".
  const std::string rewritten = WithStorageAddress(url, isEditorUsing);
  const std::optional<std::string> id = GetSplittedURL(rewritten);
  if (!id) return SpritePromise::Rejected(WrongUrl(rewritten));
  const JSONPtr<CachedImage> image = LoadLocalSprite(*id);
  if (!image) return SpritePromise::Rejected(engine::Error("Not allowed to download distant image: " + rewritten));
  return Promise<>::Resolved().Then([image] { return image->GetSprite(); });
}

SpritePromise DownloadProfilePicture(std::string_view url) { return GetSprite(url); }

SpritePromise DownloadProfilePictureFacebook(std::string_view facebookId) {
  return GetSprite(fmt::format("https://{}/{}/picture?type=large", MediaSettings::Instance()->graphHost,
                               engine::PercentEncode(facebookId)));
}

JSONPtr<CachedImage> LoadLocalSprite(std::string_view spriteId) {
  const JSONObjectPtr json = HarbekStaticData::Instance()->GetJSON(GetSpritePath(spriteId)).As<JSONObject>();
  return json ? MakeNode<CachedImage>(json) : nullptr;
}

void RemoveImage(std::string_view url) {
  if (const auto id = GetSplittedURL(url)) HarbekStaticData::Instance()->Remove(GetSpritePath(*id));
}

std::pair<std::string, std::string> GetAssetBundleInfos(std::string_view url) {
  const std::optional<std::string> id = GetSplittedURL(url);
  if (!NamesFile(id)) throw WrongUrl(url);
  // NamesFile has made sure that there is a slash. The id "host/a/b" gives "host/a" and "b".
  const std::size_t slash = id->rfind('/');
  return {id->substr(0, slash), id->substr(slash + 1)};
}

void RemoveAssetBundleVersionName(std::string_view assetKey) { engine::BundleCache::ClearAllVersions(assetKey); }

Promise<JSONObjectPtr> GetJSONFile(const std::string& url) {
  auto& files = engine::Global<State>().JSON_FILES;
  // Memory goes by the full URL, query included, while the static data goes by the id. Two URLs
  // that differ just in their query thus have separate places here and share one stored file.
  // Callers served from memory get the same node, so a change made by one is seen by the others.
  if (const auto known = files.find(url); known != files.end()) return Promise<JSONObjectPtr>::Resolved(known->second);
  const std::optional<std::string> id = GetSplittedURL(url);
  if (!NamesFile(id)) return Promise<JSONObjectPtr>::Rejected(WrongUrl(url));

  const std::string key = GetSpritePath(*id);
  if (const JSONObjectPtr stored = HarbekStaticData::Instance()->GetJSON(key).As<JSONObject>()) {
    return Promise<JSONObjectPtr>::Resolved(files[url] = stored);
  }
  // The callback owns a copy of the key, since it can run after this call has returned. It leaves
  // JSON_FILES alone, which is filled when a later call reads the file from the static data.
  return DownloadJSONFileFromInternet(url).Then([key](const JSONObjectPtr& file) {
    HarbekStaticData::Instance()->Set(key, file->ToString());
    return file;
  });
}

}  // namespace Media
}  // namespace Corvana::Services::DevTools
