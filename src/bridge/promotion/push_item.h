#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "bridge/promotion/xyx_item.h"
#include "engine/scene/behaviour.h"

namespace engine {
class RawImage;
class Texture;
class VideoPlayer;
enum class VideoEvent;
}  // namespace engine

namespace Zeph {

/// Shows one entry of a cross-promotion list, from the cache or else from the web. It moves on when it is clicked, and
/// from a video after a while.
class PushItem final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<PushItem>& type);

  /// Whether the path of `url`, without its query or fragment, ends in "mp4".
  static bool IsVideoLink(const std::string& url) {
    return std::string_view(url).substr(0, url.find_first_of("?#")).ends_with("mp4");
  }

  /// Bytes that a download may take. An icon is tens of kilobytes and a video of a few seconds a few megabytes; past
  /// these, the list names something else, and it would fill memory and the cache.
  static constexpr std::size_t kLargestPicture = std::size_t{4} << 20;
  static constexpr std::size_t kLargestVideo = std::size_t{32} << 20;

  /// These replace the cache file of `url`, and give its path.
  static std::filesystem::path SaveImageCache(const std::string& url, std::string_view bytes);
  static std::filesystem::path SaveVideoCache(const std::string& url, std::string_view bytes);

  /// Fetches an http or https address, and hands its bytes to `completion`. A failure, an answer past
  /// `kLargestVideo` for a video link or `kLargestPicture` for any other included, is logged.
  static engine::Routine DownLoad(std::string url, std::function<void(const std::string& bytes)> completion);

  void OnClick() { OnClick(true); }

  /// Moves on from a video that can be seen.
  void Loop();
  void SetVisible(bool visible);
  void HandleClick();

  int DataIndex() const { return dataIndex; }
  bool IsLoaded() const { return isLoaded; }

 private:
  void OnWake() override { SetUp(); }
  void OnStart() override;
  void OnUpdate() override;
  void OnQuit() override { dataIndex = -1; }
  void OnDestroy() override;

  void SetUp();
  void OnClick(bool isHandleClick);
  void GiveBack();
  bool ShowFromCache();
  void OnDownloaded(const std::string& bytes);
  bool ShowPicture(const std::string& bytes);
  void OnShown();
  void OnMediaPlayerEvent(engine::VideoEvent event);

  engine::Ref<engine::VideoPlayer> mediaPlayer;
  std::string pushKey = kIconListKey;
  engine::Ref<engine::SceneObject> bindObj;  ///< Scaled to nothing until the entry has loaded.
  engine::Ref<engine::RawImage> iconRawImage;
  int loopTime = 15;  ///< Seconds that a video stays.

  XYXItem xyxItem;
  int dataIndex = -1;  ///< The position that it holds in the rotation.
  engine::Vec3 showScaleV3{1};
  int cLoopTime = 0;
  bool isVideo = false;
  bool isVisible = true;
  bool isLoaded = false;
  bool isInited = false;
  float unscaledTime = 0;
  engine::Ref<engine::Texture> _picture;  ///< Its own.
  engine::RoutineHandle _download;
};

}  // namespace Zeph
