#pragma once

#include <chrono>
#include <optional>
#include <string_view>

namespace engine {

/// A moment on the calendar, to the millisecond.
using DateTime = std::chrono::sys_time<std::chrono::milliseconds>;

/// Reads "2030-01-31T12:00:00".
std::optional<DateTime> ParseDateTime(std::string_view text);

/// The engine's only source of time.
class Clock {
 public:
  virtual ~Clock() = default;

  /// Never goes back; its origin means nothing.
  virtual double Seconds() const = 0;
  virtual DateTime UtcNow() const = 0;

  /// Local time minus UTC.
  virtual std::chrono::seconds UtcOffset() const = 0;
};

class SystemClock final : public Clock {
 public:
  double Seconds() const override;
  DateTime UtcNow() const override;
  std::chrono::seconds UtcOffset() const override;
};

/// Stands still until it is advanced. Its local time is UTC.
class VirtualClock final : public Clock {
 public:
  static constexpr DateTime kDefaultDate =
      std::chrono::sys_days(std::chrono::year(2030) / 1 / 1) + std::chrono::hours(12);

  explicit VirtualClock(DateTime date = kDefaultDate) : _origin(date) {}

  void Advance(double seconds) { _seconds += seconds; }

  /// Sets the calendar, as a user may; `Seconds` is not affected.
  void SetDate(DateTime date) { _origin += date - UtcNow(); }

  double Seconds() const override { return _seconds; }
  DateTime UtcNow() const override;
  std::chrono::seconds UtcOffset() const override { return {}; }

 private:
  DateTime _origin;
  double _seconds = 0;
};

}  // namespace engine
