/*
 * Looks up each reserved key in an event's parameters and moves what it finds to a new key.
 * Parameters under other keys stay as they are, except one that already has the new key.
 */
#include "services/analytics/event_parameters_keys.h"

#include <fmt/format.h>

#include "engine/base/log.h"

namespace Corvana::Services::ExternalServices::Analytics {

void EventParametersKeys::RenameForbiddenKeys(std::string_view eventName, ParameterMap& parameters,
                                              std::span<const std::string_view> reservedKeys) {
  for (const std::string_view key : reservedKeys) {
    const auto found = parameters.find(key);
    if (found == parameters.end()) continue;
    const std::string renamed = fmt::format("custom_{}", key);
    engine::Log::Warning(fmt::format(
        R"(The key "{}" of the event "{}" uses a forbidden value and will be renamed "{}")", key, eventName, renamed));
    // The value is taken out first, because `erase` destroys the entry that `found` points to.
    ParameterValue value = std::move(found->second);
    parameters.erase(found);
    // If the event has both "level" and "custom_level", the value from "level" replaces the other.
    parameters.insert_or_assign(renamed, std::move(value));
  }
}

}  // namespace Corvana::Services::ExternalServices::Analytics
