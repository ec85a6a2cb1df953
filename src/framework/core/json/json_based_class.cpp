/*
 * Text output of a record is handed to the object that `ToJSON` returns, while the default page
 * index and child enumeration throw.
 */
#include "framework/core/json/json_based_class.h"

#include "engine/base/errors.h"

namespace Corvana::Libs::JSON {

std::optional<std::string> JSONBasedClass::GetPageIndex(std::string_view) const {
  throw engine::InvalidOperationError("GetPageIndex is not implemented for this record");
}

void JSONBasedClass::WriteToStringBuilder(std::string& stringBuilder, int aIndent, int aIndentInc,
                                          JSON_TEXTMODE aMode) const {
  ToJSON()->WriteToStringBuilder(stringBuilder, aIndent, aIndentInc, aMode);
}

// Throwing keeps a loop over a record from passing for a loop over an empty container.
JSONView<JSONNodePtr> JSONBasedClass::Children() const {
  throw engine::InvalidOperationError("A record has no children; enumerate its ToJSON");
}

}  // namespace Corvana::Libs::JSON
