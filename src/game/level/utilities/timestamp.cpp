/*
 * Subtracts the start of the local day, so the count restarts at each midnight.
 */
#include "game/level/utilities/timestamp.h"

#include "engine/runtime/time.h"

int Glisk::Time::GetTimestamp() {
  const engine::DateTime now = engine::Time::LocalNow();
  return static_cast<int>((now - std::chrono::floor<std::chrono::days>(now)).count());
}
