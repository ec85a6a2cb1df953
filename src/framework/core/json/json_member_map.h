#pragma once

#include <unordered_map>

#include "engine/base/text.h"
#include "framework/core/json/json_node.h"

namespace Corvana::Libs::JSON {

/// An object's members in the order that stored texts show: a new member takes the most recently freed position
/// before it takes a new one at the end.
class JSONMemberMap {
 public:
  static constexpr std::size_t kNoSlot = static_cast<std::size_t>(-1);

  std::size_t Size() const { return _slots.size() - (_index ? _index->freed.size() : 0); }
  /// Every position in order; a freed one holds no node.
  const std::vector<JSONMember>& Slots() const { return _slots; }
  JSONNodePtr& NodeAt(std::size_t slot) { return _slots[slot].second; }

  std::size_t Find(std::string_view name) const;
  /// The position of the member that comes `index`th, or `kNoSlot`.
  std::size_t FindNth(int index) const;
  void Store(std::string_view name, JSONNodePtr node);
  /// Frees a position and answers its node; no node for `kNoSlot`.
  JSONNodePtr Take(std::size_t slot);

 private:
  /// Most objects are small and never lose a member: they are searched in order and carry none of this.
  struct Index {
    std::unordered_map<std::string, std::size_t, engine::TextHash, std::equal_to<>> slotByName;
    std::vector<std::size_t> freed;
  };

  void BuildIndex();

  std::vector<JSONMember> _slots;
  std::unique_ptr<Index> _index;
};

}  // namespace Corvana::Libs::JSON
