#pragma once

#include "bridge/kit/bridge_singleton.h"
#include "bridge/promotion/push_distribute.h"
#include "bridge/promotion/xyx_base.h"

namespace Zeph {

/// The publisher's list of other games, dealt out so that no two push items show one entry.
class XyxManager final : public Extend::BridgeSingleton<XyxManager, XyxBase> {
 public:
  static void Describe(engine::TypeBuilder<XyxManager>& type);

  /// Reads the list again and starts every rotation afresh.
  void LoadRemoteData();

  /// Takes a free position of the list `key`, or gives -1. The first round is in order; later picks are random.
  int GetEnablePushIndex(const std::string& key);

  /// Throws `std::out_of_range`.
  const XYXItem& GetPushData(int index, const std::string& key) const;

  /// Gives a position back to the rotation.
  void PushToEnablePushData(int index, const std::string& key);

  bool IsHavePushItemByKey(const std::string& key) const;
  bool IsHaveIconPushItem() const { return IsHavePushItemByKey(kIconListKey); }
  bool IsHaveHotPushItem() const { return IsHavePushItemByKey(kHotListKey); }

  /// Despite their names, the first text is the address to report to and the second the entry's icon.
  void Exposure(const std::string& linkUrl, const std::string& adShowUrl);
  void OpenMiniProgram(const std::string& userName, const std::string& path) {
    Interface().OpenMiniProgram(userName, path);
  }
  void DownloadApp(const std::string& url) { Interface().DownloadApp(url); }

  /// Reports the click and performs the entry's action.
  void handleClick(const XYXItem& item);

 private:
  void init() override;

  std::optional<PushList> pushList;
  engine::OrderedMap<std::string, PushDistribute> pushDistributeDt;
};

}  // namespace Zeph
