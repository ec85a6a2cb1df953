#include "bridge/promotion/xyx_base.h"

#include "engine/assets/resources.h"
#include "engine/base/errors.h"
#include "engine/base/log.h"
#include "engine/media/xml.h"

namespace Zeph {

std::optional<PushList> XyxBase::DealPushData(const std::string& str) {
  if (str.empty()) return std::nullopt;
  try {
    const engine::XmlElement root = engine::ParseXml(str);
    if (root.name != "root" || !root.FindChild(kIconListKey)) return std::nullopt;

    const engine::XmlElement& reports = root.Child("extraparam");
    const std::string& adShowUrl = reports.Child("adShow").text;
    const std::string& adClickUrl = reports.Child("adClick").text;
    PushList list;
    for (const char* key : {kIconListKey, kHotListKey}) {
      std::vector<XYXItem>& items = list[key];
      for (const engine::XmlElement& entry : root.Child(key).children) {
        items.push_back({entry.Attribute("icon"), entry.Attribute("image"), entry.Attribute("linkUrl"),
                         entry.Attribute("open"), entry.Attribute("param"), adShowUrl, adClickUrl});
      }
    }
    return list;
  } catch (const engine::FormatError& error) {
    engine::Log::Warning(std::string("The cross-promotion list is malformed: ") + error.what());
    return std::nullopt;
  }
}

std::optional<PushList> XyxPc::LoadRemoteData() {
  const auto asset = engine::Resources::Load<engine::TextAsset>("test");
  return asset ? DealPushData(asset->text) : std::nullopt;
}

}  // namespace Zeph
