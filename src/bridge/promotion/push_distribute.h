#pragma once

#include <vector>

#include "bridge/promotion/xyx_item.h"

namespace Zeph {

/// The rotation of one list: which positions are free and which are being shown.
struct PushDistribute {
  PushDistribute() = default;
  explicit PushDistribute(std::vector<XYXItem> items);

  /// Marks a free position as shown; -1 when there is none.
  int Take();

  /// A position that the list does not have, as after a reload, is ignored.
  void GiveBack(int index);

  std::vector<int> enablePushList;
  std::vector<int> unEnablePushList;
  int enCount = 0;  ///< Picks in list order that are left before the random ones.
  std::vector<XYXItem> xyxItems;
};

}  // namespace Zeph
