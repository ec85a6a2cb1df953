#include "bridge/promotion/push_item.h"

#include "bridge/promotion/xyx_manager.h"
#include "engine/media/video_player.h"
#include "engine/net/http.h"
#include "engine/render/texture.h"
#include "engine/storage/file_store.h"
#include "engine/ui/raw_image.h"

namespace Zeph {
namespace {

constexpr char kImageFolder[] = "ImageCache";
constexpr char kVideoFolder[] = "VideoCache";
constexpr int kDownloadTimeoutSeconds = 60;

/// FNV-1a. The names of cache files depend on it.
std::int32_t HashOf(std::string_view text) {
  std::uint32_t hash = 2166136261u;
  for (const unsigned char byte : text) hash = (hash ^ byte) * 16777619u;
  return static_cast<std::int32_t>(hash);
}

std::filesystem::path ImagePath(const std::string& url) {
  return engine::FileStore::PathOf(fmt::format("{}/{}.png", kImageFolder, HashOf(url)));
}

std::filesystem::path VideoPath(const std::string& url) {
  return engine::FileStore::PathOf(fmt::format("{}/{}.mp4", kVideoFolder, HashOf(url)));
}

void LogDownloadError(const std::string& error) { engine::Log::Warning("www error  =>   " + error); }

const char* Word(bool value) { return value ? "True" : "False"; }

}  // namespace

void PushItem::Describe(engine::TypeBuilder<PushItem>& type) {
  type.Field("mediaPlayer", &PushItem::mediaPlayer)
      .Field("pushKey", &PushItem::pushKey)
      .Field("bindObj", &PushItem::bindObj)
      .Field("iconRawImage", &PushItem::iconRawImage)
      .Field("loopTime", &PushItem::loopTime)
      .Operation("OnClick", static_cast<void (PushItem::*)()>(&PushItem::OnClick))
      .Operation("Loop", &PushItem::Loop)
      .Operation("SetVisible", &PushItem::SetVisible);
}

std::filesystem::path PushItem::SaveImageCache(const std::string& url, std::string_view bytes) {
  engine::ReplaceFile(ImagePath(url), bytes);
  return ImagePath(url);
}

std::filesystem::path PushItem::SaveVideoCache(const std::string& url, std::string_view bytes) {
  engine::ReplaceFile(VideoPath(url), bytes);
  return VideoPath(url);
}

engine::Routine PushItem::DownLoad(std::string url, std::function<void(const std::string&)> completion) {
  // The list comes from outside, and must not be able to name a file of this machine.
  const std::string address = engine::ToLower(url);
  if (!address.starts_with("http://") && !address.starts_with("https://")) {
    LogDownloadError("not a web address: " + url);
    co_return;
  }

  engine::HttpRequest request;
  request.url = url;
  request.timeoutSeconds = kDownloadTimeoutSeconds;
  request.largestBody = IsVideoLink(url) ? kLargestVideo : kLargestPicture;
  const engine::Promise<engine::HttpResponse> download = engine::SendHttp(std::move(request));
  while (download.IsPending()) co_await engine::NextFrame{};

  const engine::HttpResponse& response = download.GetValue();
  if (response.IsNetworkError()) {
    LogDownloadError(response.error);
  } else if (response.IsHttpError()) {
    LogDownloadError(fmt::format("HTTP {}", response.status));
  } else if (completion) {
    completion(response.body);
  }
}

void PushItem::Loop() {
  if (isVideo && isVisible) OnClick(false);
}

void PushItem::SetVisible(bool visible) {
  engine::Log::Info(fmt::format("SetVisible : {}", Word(visible)));
  isVisible = visible;
  SetUp();
  bindObj->GetTransform().SetLocalScale(visible ? showScaleV3 : engine::Vec3(0));
}

void PushItem::HandleClick() {
  engine::Log::Info(fmt::format("handleClick : {}", dataIndex));
  XyxManager::Instance()->handleClick(xyxItem);
}

void PushItem::OnStart() {
  engine::Log::Info("PushItem Start~~~~~~~~~~");
  for (const char* folder : {kImageFolder, kVideoFolder})
    std::filesystem::create_directories(engine::FileStore::PathOf(folder));
  mediaPlayer->Events.Add(this, &PushItem::OnMediaPlayerEvent);
  OnClick(true);
}

void PushItem::OnUpdate() {
  unscaledTime += engine::Time::RealDelta();
  if (unscaledTime < 1) return;
  unscaledTime = 0;
  if (isVisible && ++cLoopTime >= loopTime) Loop();
}

void PushItem::OnDestroy() {
  GiveBack();
  engine::Destroy(_picture);
}

void PushItem::SetUp() {
  if (!std::exchange(isInited, true)) showScaleV3 = bindObj->GetTransform().LocalScale();
}

void PushItem::OnClick(bool isHandleClick) {
  engine::Log::Info(fmt::format("OnClick {}", Word(isHandleClick)));
  cLoopTime = 0;
  if (dataIndex >= 0 && isHandleClick) HandleClick();
  GiveBack();
  // Left to finish, it would be shown and cached as the next entry.
  _download.Stop();

  const auto manager = XyxManager::Instance();
  dataIndex = manager->GetEnablePushIndex(pushKey);
  if (dataIndex < 0) return bindObj->SetActive(false);

  xyxItem = manager->GetPushData(dataIndex, pushKey);
  bindObj->GetTransform().SetLocalScale(engine::Vec3(0));
  isLoaded = false;
  isVideo = IsVideoLink(xyxItem.icon);
  mediaPlayer->Close();
  mediaPlayer->SetEnabled(isVideo);
  iconRawImage->Owner().SetActive(!isVideo);

  if (ShowFromCache()) return OnShown();
  _download = StartRoutine(DownLoad(xyxItem.icon, [this](const std::string& bytes) { OnDownloaded(bytes); }));
}

void PushItem::GiveBack() {
  const int index = std::exchange(dataIndex, -1);
  if (const auto manager = XyxManager::Existing(); manager && index >= 0) manager->PushToEnablePushData(index, pushKey);
}

bool PushItem::ShowFromCache() {
  const std::filesystem::path path = isVideo ? VideoPath(xyxItem.icon) : ImagePath(xyxItem.icon);
  if (!std::filesystem::exists(path)) return false;
  engine::Log::Info("PushItem OnClick : " + path.string());
  return isVideo ? mediaPlayer->Open(path) : ShowPicture(engine::ReadFile(path).value_or(""));
}

void PushItem::OnDownloaded(const std::string& bytes) {
  engine::Log::Info("PushItem OnClick22 : " + xyxItem.icon);
  if (isVideo) {
    if (!engine::VideoDecoder::IsVideo(bytes)) return LogDownloadError("not a video: " + xyxItem.icon);
    mediaPlayer->Open(SaveVideoCache(xyxItem.icon, bytes));
  } else {
    if (!ShowPicture(bytes)) return LogDownloadError("not a picture: " + xyxItem.icon);
    SaveImageCache(xyxItem.icon, bytes);
  }
  OnShown();
}

bool PushItem::ShowPicture(const std::string& bytes) {
  if (!_picture) _picture = engine::Texture::Create(0, 0);
  if (!_picture->Decode(bytes)) return false;
  iconRawImage->SetTexture(_picture);
  if (isVisible) SetVisible(true);
  return true;
}

void PushItem::OnShown() {
  XyxManager::Instance()->Exposure(xyxItem.adShowUrl, xyxItem.icon);
  isLoaded = true;
}

void PushItem::OnMediaPlayerEvent(engine::VideoEvent event) {
  if (event == engine::VideoEvent::FirstFrameReady) {
    engine::Log::Info("OnMediaPlayerEvent Started");
    SetVisible(true);
  } else {
    engine::Log::Info("OnMediaPlayerEvent FinishedPlaying");
  }
}

}  // namespace Zeph
