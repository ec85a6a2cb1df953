#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "engine/base/ordered_map.h"
#include "engine/reflect/data_budget.h"
#include "engine/reflect/node.h"

/// Parameters, arithmetic and repeats in data files, as "docs/data-files.md" gives them.
namespace engine {

using Variables = OrderedMap<std::string, Node>;

/// The result of expanding a body, and the lists and maps nested in it.
struct Expanded {
  Node node;
  std::size_t height = 0;
};

/// Fills in `variables`, makes the repeats and drops what `when` rules out, spending what it makes from `budget`.
Expanded Expand(const Node& node, const Variables& variables, DataBudget& budget);

/// `text` with the variables in it filled in, its bytes spent from `budget`. `where` is for errors.
std::string Interpolate(std::string_view text, const Variables& variables, const Node& where, DataBudget& budget);

/// Calls `visit` for each copy that the "repeat" and "when" of `node` ask for, with that copy's variables. The rows and
/// the conditions are spent from `budget`, and so is each copy's share of the variables.
void ForEachCopy(const Node& node, const Variables& variables, DataBudget& budget,
                 const std::function<void(const Variables&)>& visit);

}  // namespace engine
