/*
 * Opens adverts through the platform's interface and pairs each outcome with the callbacks waiting
 * under the advert's name. `OpenAd` stores the callback, mutes the game and then opens the advert;
 * `VideoCallBack` later takes the callbacks out, restores the sound and runs them. Native adverts
 * take another path, which converts a panel's bounds to canvas units and then to screen pixels,
 * and registers no callback.
 */
#include "bridge/adverts/ad_manager.h"

#include "bridge/adverts/ad_android.h"
#include "bridge/adverts/sound.h"
#include "engine/render/screen.h"
#include "engine/runtime/application.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/canvas.h"

namespace Zeph {
namespace {

bool IsWindows() { return engine::Application::Device().operatingSystem.starts_with("Windows"); }
bool IsEditor() { return engine::Application::Device().installMode == engine::InstallMode::Editor; }

}  // namespace

void ADManager::Describe(engine::TypeBuilder<ADManager>& type) {
  type.Operation("IsAdReady", &ADManager::IsAdReady)
      .Operation("CloseAd", &ADManager::CloseAd)
      .Operation("VideoCallBack", &ADManager::VideoCallBack)
      .Operation("AdClicked", &ADManager::AdClicked);
}

void ADManager::init() { EnsureInterface<ADAndroid, ADPc>(); }

// In the editor on Windows every advert counts as ready, and the interface is not asked.
bool ADManager::IsAdReady(const std::string& adName) {
  return (IsWindows() && IsEditor()) || Interface().IsAdReady(adName);
}

void ADManager::OpenAd(const std::string& adName, Completion callBackFun) {
  engine::Log::Info("ADManger OpenAd : " + adName);
  // Asked once, so that storing, muting and opening all act on the same answer.
  const bool ready = IsAdReady(adName);
  // The Windows player keeps the callback of an advert that was not shown, for the next one of that name.
  if (callBackFun && (ready || (IsWindows() && !IsEditor()))) {
    AddCallBackFun(adName, std::move(callBackFun));
    if (ready) Extend::Sound::SoundMute();
  }
  // Must come last: `ADPc` reports the outcome inside this call, and would find no callback and no
  // muted sound if they were set up afterwards.
  if (ready) Interface().OpenAd(adName);
}

// `OpenAd` skips an empty callback before it gets here, so the exception meets only direct
// callers.
void ADManager::AddCallBackFun(const std::string& adName, Completion callBackFun) {
  if (!callBackFun) throw engine::ArgumentError("AddCallBackFun callBackFun is null !");
  callFunDt[adName].push_back(std::move(callBackFun));
}

void ADManager::OpenNativeAd(engine::Ref<engine::RectTransform> rect, const std::string& adName) {
  const auto canvas = rect->GetComponentInParent<engine::Canvas>();
  if (!canvas) return;

  const engine::Rect advert = engine::RelativeBoundsWithChildren(*rect, *rect);
  const engine::Rect window = engine::RelativeBounds(*rect, canvas->RootCanvas().GetRect());
  const engine::Vec2 size = advert.Size();
  // Measures from the window's top left, turning the upward y axis over. With a window from (-360,
  // -640) to (360, 640) and an advert from (-100, -600) to (100, -500), the corner is (260, 1140)
  // and the size 200 by 100.
  const engine::Vec2 corner{advert.x - window.x, window.Max().y - advert.Max().y};
  const engine::Vec2 windowSize = window.Size();
  engine::Log::Info(fmt::format("width:{} height:{} x:{} y:{} winWidth:{} winHeight:{}", size.x, size.y, corner.x,
                                corner.y, windowSize.x, windowSize.y));
  OpenAd(adName, static_cast<int>(size.x), static_cast<int>(size.y), static_cast<int>(corner.x),
         static_cast<int>(corner.y), static_cast<int>(windowSize.x), static_cast<int>(windowSize.y));
}

void ADManager::OpenAd(const std::string& adName, int width, int height, int x, int y, int winSizeW, int winSizeH) {
  engine::Log::Info(fmt::format("winSizeW:{} winSizeH:{}", winSizeW, winSizeH));
  // A panel that is scaled to nothing measures no canvas, and has no place on the screen.
  if (winSizeW <= 0 || winSizeH <= 0) return;

  const glm::ivec2 screen{engine::Screen::Width(), engine::Screen::Height()};
  // Each axis has its own scale. A 720 by 1280 canvas on a 1080 by 1920 screen gives 1.5 for both,
  // so 200 by 100 at (260, 1140) becomes 300 by 150 at (390, 1710). Fractions are cut off.
  const engine::Vec2 scale = engine::Vec2(screen) / engine::Vec2(winSizeW, winSizeH);
  const glm::ivec2 size = scale * engine::Vec2(width, height);
  const glm::ivec2 corner = scale * engine::Vec2(x, y);
  engine::Log::Info(
      fmt::format(" w: {}  h:{}  x:{}  y:{}, {},{}", size.x, size.y, corner.x, corner.y, screen.x, screen.y));
  OpenAd(adName, size.x, size.y, corner.x, corner.y);
}

void ADManager::CloseAd(const std::string& adName) {
  engine::Log::Info("ADManger CloseAd : " + adName);
  Interface().CloseAd(adName);
}

void ADManager::VideoCallBack(const std::string& param) {
  const auto parts = engine::Split(param, '#');
  // Case and surrounding spaces do not matter, so "name# True" counts as true. Without a '#' the
  // result stays empty and is refused below, before any callback is touched.
  const std::string result = parts.size() > 1 ? engine::ToLower(engine::Trim(parts[1])) : "";
  if (result != "true" && result != "false") throw engine::FormatError("not the outcome of an advert: " + param);

  const auto pending = callFunDt.find(parts[0]);
  // An advert opened without a callback ends here; it muted nothing, so there is no sound to
  // restore.
  if (pending == callFunDt.end()) return;

  // Taken out first: a callback that throws must not be paid again, and one may open the same advert anew.
  const std::vector<Completion> callbacks = std::move(pending->second);
  callFunDt.erase(pending);
  // Comes before the callbacks, so that one which opens another advert can mute the game again
  // without this call undoing it.
  Extend::Sound::SoundOpen();
  for (const Completion& callback : callbacks) {
    engine::RunGuarded(engine::RefBase(this), [&] { callback(result == "true"); });
  }
}

void ADManager::AdClicked(const std::string& adName) {
  // Calls a copy, so a listener may unregister or replace itself while it runs.
  if (const ClickListener listener = adClickFun) listener(adName);
}

}  // namespace Zeph
