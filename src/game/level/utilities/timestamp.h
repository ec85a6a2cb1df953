#pragma once

namespace Glisk::Time {

/// Milliseconds since local midnight.
int GetTimestamp();

}  // namespace Glisk::Time
