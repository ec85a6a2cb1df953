#include "bridge/promotion/xyx_manager.h"

#include "bridge/core/core_manager.h"
#include "bridge/promotion/xyx_android.h"
#include "bridge/store/pay_manager.h"

namespace Zeph {

void XyxManager::Describe(engine::TypeBuilder<XyxManager>& type) {
  type.Operation("LoadRemoteData", &XyxManager::LoadRemoteData)
      .Operation("IsHaveIconPushItem", &XyxManager::IsHaveIconPushItem)
      .Operation("IsHaveHotPushItem", &XyxManager::IsHaveHotPushItem);
}

void XyxManager::init() {
  EnsureInterface<XyxAndroid, XyxPc>();
  LoadRemoteData();
}

void XyxManager::LoadRemoteData() {
  pushDistributeDt.clear();
  pushList = Interface().LoadRemoteData();
  if (!pushList) return;
  for (const auto& [key, items] : *pushList) pushDistributeDt[key] = PushDistribute(items);
}

int XyxManager::GetEnablePushIndex(const std::string& key) {
  const auto rotation = pushDistributeDt.find(key);
  const int index = rotation == pushDistributeDt.end() ? -1 : rotation->second.Take();
  if (index >= 0) engine::Log::Info(fmt::format("GetEnablePushIndex index: {}", index));
  return index;
}

const XYXItem& XyxManager::GetPushData(int index, const std::string& key) const {
  return pushDistributeDt.at(key).xyxItems.at(index);
}

void XyxManager::PushToEnablePushData(int index, const std::string& key) {
  if (const auto rotation = pushDistributeDt.find(key); rotation != pushDistributeDt.end()) {
    rotation->second.GiveBack(index);
  }
}

bool XyxManager::IsHavePushItemByKey(const std::string& key) const {
  return pushList && pushList->contains(key) && !pushList->at(key).empty();
}

void XyxManager::Exposure(const std::string& linkUrl, const std::string& adShowUrl) {
  engine::Log::Info(fmt::format("Exposure linkUrl : {} adShowUrl: {}", linkUrl, adShowUrl));
  Interface().Exposure(linkUrl, adShowUrl);
}

void XyxManager::handleClick(const XYXItem& item) {
  Exposure(item.adClickUrl, item.icon);
  if (item.open == "url") {
    CoreManager::Instance()->OpenInnerUrl(item.linkUrl);
  } else if (item.open == "miniProgram") {
    OpenMiniProgram(item.linkUrl, item.param);
  } else if (item.open == "market") {
    PayManager::Instance()->OpenMarket(item.linkUrl);
  } else if (item.open == "download") {
    DownloadApp(item.linkUrl);
  }
}

}  // namespace Zeph
