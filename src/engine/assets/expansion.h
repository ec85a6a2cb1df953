#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/base/ordered_map.h"
#include "engine/reflect/node.h"

/// Parameters, arithmetic and repeats in data files, as "docs/data-files.md" gives them.
namespace engine {

using Variables = OrderedMap<std::string, Node>;

Node Expand(const Node& node, const Variables& variables);

/// `text` with the variables in it filled in. `where` is for errors.
std::string Interpolate(std::string_view text, const Variables& variables, const Node& where);

/// Calls `visit` for each copy that the "repeat" and "when" of `node` ask for, with that copy's variables.
void ForEachCopy(const Node& node, const Variables& variables, const std::function<void(const Variables&)>& visit);

}  // namespace engine
