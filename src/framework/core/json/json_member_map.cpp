#include "framework/core/json/json_member_map.h"

namespace Corvana::Libs::JSON {
namespace {

constexpr std::size_t kFirstCapacity = 4;
constexpr std::size_t kLargestUnindexedSize = 16;

}  // namespace

std::size_t JSONMemberMap::Find(std::string_view name) const {
  if (_index) {
    const auto found = _index->slotByName.find(name);
    return found == _index->slotByName.end() ? kNoSlot : found->second;
  }
  for (std::size_t slot = 0; slot < _slots.size(); ++slot) {
    if (_slots[slot].first == name) return slot;
  }
  return kNoSlot;
}

std::size_t JSONMemberMap::FindNth(int index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= Size()) return kNoSlot;
  if (Size() == _slots.size()) return static_cast<std::size_t>(index);
  std::size_t slot = 0;
  while (!_slots[slot].second.Get() || index-- > 0) ++slot;
  return slot;
}

void JSONMemberMap::Store(std::string_view name, JSONNodePtr node) {
  std::size_t slot = Find(name);
  if (slot != kNoSlot) {
    _slots[slot].second = std::move(node);
    return;
  }
  if (_index && !_index->freed.empty()) {
    slot = _index->freed.back();
    _index->freed.pop_back();
    _slots[slot] = {std::string(name), std::move(node)};
  } else {
    slot = _slots.size();
    if (slot == 0) _slots.reserve(kFirstCapacity);
    _slots.emplace_back(name, std::move(node));
  }
  if (_index) {
    _index->slotByName.emplace(_slots[slot].first, slot);
  } else if (_slots.size() > kLargestUnindexedSize) {
    BuildIndex();
  }
}

JSONNodePtr JSONMemberMap::Take(std::size_t slot) {
  if (slot == kNoSlot) return nullptr;
  if (!_index) BuildIndex();
  _index->slotByName.erase(_slots[slot].first);
  _index->freed.push_back(slot);
  return std::exchange(_slots[slot], {}).second;
}

void JSONMemberMap::BuildIndex() {
  _index = std::make_unique<Index>();
  for (std::size_t slot = 0; slot < _slots.size(); ++slot) _index->slotByName.emplace(_slots[slot].first, slot);
}

}  // namespace Corvana::Libs::JSON
