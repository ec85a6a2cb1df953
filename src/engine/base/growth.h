#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>

namespace engine {

/// Makes room for `size` elements in all, at least doubling the storage as adding them one at a time would, so that a
/// list refilled each frame to a length that creeps up grows a few times in all rather than at each new length.
template <class List>
void ReserveGrowing(List& list, std::size_t size) {
  if (size > list.capacity()) list.reserve(std::max(size, 2 * list.capacity()));
}

/// Replaces `list`'s elements with `items`, growing its storage as `ReserveGrowing` does.
template <class List, class Items>
void AssignGrowing(List& list, const Items& items) {
  ReserveGrowing(list, std::size(items));
  list.assign(std::begin(items), std::end(items));
}

}  // namespace engine
