/*
 * Reads real time from the system, works out virtual time from an origin and the seconds added,
 * and parses timestamps strictly.
 */
#include "engine/runtime/clock.h"

#include <cmath>
#include <cstdio>
#include <ctime>
#include <string>

namespace engine {

using namespace std::chrono;

std::optional<DateTime> ParseDateTime(std::string_view text) {
  int y = 0, length = 0;
  unsigned m = 0, d = 0, hour = 0, minute = 0, second = 0;
  // `%n` is reached only after all six numbers match, so a partial match leaves `length` at 0, and
  // a trailing "Z" makes it differ from the text's length.
  std::sscanf(std::string(text).c_str(), "%4d-%2u-%2uT%2u:%2u:%2u%n", &y, &m, &d, &hour, &minute, &second, &length);
  const year_month_day date{year(y), month(m), day(d)};
  if (length == 0 || length != std::ssize(text) || !date.ok() || hour > 23 || minute > 59 || second > 59) {
    return std::nullopt;
  }
  return sys_days(date) + hours(hour) + minutes(minute) + seconds(second);
}

double SystemClock::Seconds() const { return duration<double>(steady_clock::now().time_since_epoch()).count(); }

DateTime SystemClock::UtcNow() const { return floor<milliseconds>(system_clock::now()); }

seconds SystemClock::UtcOffset() const {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  return seconds(localtime_r(&now, &local) ? local.tm_gmtoff : 0);
}

// Rounds to the nearest millisecond: 0.0016 seconds count as 2.
DateTime VirtualClock::UtcNow() const { return _origin + milliseconds(std::llround(_seconds * 1000)); }

}  // namespace engine
