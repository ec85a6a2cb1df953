#pragma once

#include <functional>
#include <string>

#include "app/host/host_card.h"
#include "engine/base/ordered_map.h"

namespace app {

/// What the substitute host puts over the game, from the templates of "host.yaml". It all outlasts a scene load.
class HostScreen {
 public:
  void ShowCard(const HostCard::Content& content, std::function<void(int button)> onAnswer);

  /// A card with the labels "host <page> title" and "host <page> text", and `detail` under the text.
  void ShowPage(const std::string& page, const std::string& detail);

  /// While an advert of that name is showing, no second one opens: its one outcome answers both requests.
  void ShowAdvert(const std::string& name, bool rewarded, std::function<void(bool completed)> onEnd);

  /// In screen pixels, `corner` being the top left one and measured from the screen's.
  void ShowNativeAdvert(const std::string& name, engine::Vec2 corner, engine::Vec2 size);
  void CloseNativeAdvert(const std::string& name);

  void ShowToast(const std::string& text);

 private:
  engine::OrderedMap<std::string, engine::Ref<engine::SceneObject>> _adverts;
  engine::OrderedMap<std::string, engine::Ref<engine::SceneObject>> _nativeAdverts;
  engine::Ref<engine::SceneObject> _toast;
};

}  // namespace app
