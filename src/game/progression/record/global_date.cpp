/*
 * Stores the start of a boost as text in `DataSave` and works out how long ago that was. Writing
 * and reading share one key and both use local time.
 */
#include "game/progression/record/global_date.h"

#include <fmt/format.h>

#include <chrono>

#include "engine/base/text.h"
#include "engine/runtime/time.h"
#include "framework/data/store/data_save.h"

using Corvana::Services::CustomUserData::DataSave;

namespace {

constexpr char kBoostTimeKey[] = "GetDoubleEarningTime";

}  // namespace

std::string GlobalDate::GetDoubleEarningTime() { return DataSave::Get<std::string>(kBoostTimeKey, ""); }

void GlobalDate::SetDoubleEarningTime() {
  const engine::DateTime now = engine::Time::LocalNow();
  const auto midnight = std::chrono::floor<std::chrono::days>(now);
  const std::chrono::year_month_day date(midnight);
  const std::chrono::hh_mm_ss time(now - midnight);
  DataSave::Set(kBoostTimeKey, fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", int{date.year()},
                                           unsigned{date.month()}, unsigned{date.day()}, time.hours().count(),
                                           time.minutes().count(), time.seconds().count()));
}

std::optional<std::int64_t> GlobalDate::SecondsSinceDoubleEarning() {
  // The space between date and time becomes a T before parsing. Text that cannot be parsed yields
  // no value.
  const std::optional<engine::DateTime> start =
      engine::ParseDateTime(engine::ReplaceAll(GetDoubleEarningTime(), " ", "T"));
  if (!start) return std::nullopt;
  // Negative when the local clock now stands before the saved start, so callers should not assume
  // a value from 0 up.
  return std::chrono::duration_cast<std::chrono::seconds>(engine::Time::LocalNow() - *start).count();
}
