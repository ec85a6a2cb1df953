#pragma once

// The whole JSON document model in one include.
#include "framework/core/json/json_array.h"
#include "framework/core/json/json_based_class.h"
#include "framework/core/json/json_leaves.h"
#include "framework/core/json/json_object.h"

namespace Corvana::Libs::JSON::JSON {

inline JSONNodePtr Parse(std::string_view aJSON) { return JSONNode::Parse(aJSON); }

}  // namespace Corvana::Libs::JSON::JSON
