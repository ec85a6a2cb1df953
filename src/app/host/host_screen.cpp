#include "app/host/host_screen.h"

#include "app/host/advert_card.h"
#include "engine/assets/resources.h"
#include "engine/assets/template.h"
#include "engine/async/promise.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/localization.h"

namespace app {
namespace {

constexpr float kToastSeconds = 2;

engine::Ref<engine::SceneObject> Open(const std::string& entry, std::string name) {
  const auto object = engine::Instantiate(engine::Resources::Load<engine::Template>("host/" + entry));
  object->SetName(std::move(name));
  engine::KeepAcrossScenes(*object);
  return object;
}

}  // namespace

void HostScreen::ShowCard(const HostCard::Content& content, std::function<void(int)> onAnswer) {
  Open("card", "HostCard")->GetComponent<HostCard>()->Show(content, std::move(onAnswer));
}

void HostScreen::ShowPage(const std::string& page, const std::string& detail) {
  using engine::Localization::Translate;
  std::string text = Translate("host " + page + " text");
  if (!detail.empty()) text += "\n\n" + detail;
  ShowCard({Translate("host " + page + " title"), text, {Translate("host close")}}, nullptr);
}

void HostScreen::ShowAdvert(const std::string& name, bool rewarded, std::function<void(bool)> onEnd) {
  auto& advert = _adverts[name];
  if (advert && !advert->IsMarkedForDestruction()) return;
  advert = Open(rewarded ? "rewarded_advert" : "advert", "HostAdvert");
  advert->GetComponent<AdvertCard>()->Play(std::move(onEnd));
}

void HostScreen::ShowNativeAdvert(const std::string& name, engine::Vec2 corner, engine::Vec2 size) {
  auto& advert = _nativeAdverts[name];
  if (!advert) advert = Open("native_advert", "HostNativeAdvert");
  const float pixelsPerUnit = advert->GetComponent<engine::Canvas>()->PixelsPerUnit();
  engine::RectTransform& banner = *advert->GetTransform().GetChild(0).AsRect();
  banner.SetAnchoredPosition(engine::Vec2(corner.x, -corner.y) / pixelsPerUnit);
  banner.SetSize(size / pixelsPerUnit);
}

void HostScreen::CloseNativeAdvert(const std::string& name) {
  engine::Destroy(std::exchange(_nativeAdverts[name], {}));
}

void HostScreen::ShowToast(const std::string& text) {
  engine::Destroy(_toast);
  _toast = Open("toast", "HostToast");
  _toast->GetComponentInChildren<engine::Label>()->SetText(text);
  engine::Delay(kToastSeconds).Then([toast = _toast] { engine::Destroy(toast); }).Done();
}

}  // namespace app
