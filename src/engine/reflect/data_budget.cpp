/*
 * Measures how many values, bytes of text and levels a tree of nodes holds, and words the failure
 * when a load exceeds its budget.
 */
#include "engine/reflect/data_budget.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

namespace engine {

void DataBudget::Refuse(const Node& where, std::string_view keys) const {
  const Count& held = _holds == Holds::Uses ? _used : _made;
  // Blames the text whenever the values are within their limit, so it fits only once one of the
  // two is exceeded.
  const std::string what = held.values > kMostValues ? fmt::format("{} values", kMostValues)
                                                     : fmt::format("{} bytes of text", kMostTextBytes);
  where.Fail(fmt::format("the load brings in more than {} with what is made here{}", what,
                         keys.empty() ? "" : fmt::format(", in \"{}\"", keys)));
}

// The map {a: [b, c]} comes to 5 values (the map, its key, the list and two texts), 3 bytes and a
// height of 2.
DataSize DataSize::Of(const Node& node) {
  if (node.IsScalar()) return {1, node.AsText().size(), 0};
  DataSize size{1, 0, 1};
  const auto add = [&size](const DataSize& member) {
    size.values += member.values;
    size.bytes += member.bytes;
    size.height = std::max(size.height, member.height + 1);
  };
  if (node.IsList()) {
    for (const Node& item : node.Items()) add(Of(item));
  } else if (node.IsMap()) {
    for (const auto& [key, value] : node.Entries()) {
      add(Of(value));
      add({1, key.size(), 0});
    }
  } else {
    size.height = 0;
  }
  return size;
}

}  // namespace engine
