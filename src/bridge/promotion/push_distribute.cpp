#include "bridge/promotion/push_distribute.h"

#include <algorithm>
#include <numeric>

#include "engine/math/random.h"

namespace Zeph {
namespace {

void EraseFirst(std::vector<int>& list, int value) {
  if (const auto found = std::find(list.begin(), list.end(), value); found != list.end()) list.erase(found);
}

}  // namespace

PushDistribute::PushDistribute(std::vector<XYXItem> items)
    : enablePushList(items.size()), enCount(static_cast<int>(items.size())), xyxItems(std::move(items)) {
  std::iota(enablePushList.begin(), enablePushList.end(), 0);
}

int PushDistribute::Take() {
  if (enablePushList.empty()) return -1;
  if (enCount >= 0) --enCount;
  // A random pick spares the last position: that is the entry which was just given back.
  const int last = static_cast<int>(enablePushList.size()) - 1;
  const int index = enablePushList[enCount >= 0 ? 0 : engine::Random::Shared().Range(0, last)];
  EraseFirst(enablePushList, index);
  unEnablePushList.push_back(index);
  return index;
}

void PushDistribute::GiveBack(int index) {
  if (index < 0 || index >= std::ssize(xyxItems)) return;
  enablePushList.push_back(index);
  EraseFirst(unEnablePushList, index);
}

}  // namespace Zeph
