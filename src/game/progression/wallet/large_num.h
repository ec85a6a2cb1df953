#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// A non-negative number of up to 42 decimal digits: gold and prices.
///
/// Operations change the number in place and return it. Results wrap modulo 10^42, so compare before subtracting.
class LargeNum {
 public:
  LargeNum() = default;
  LargeNum(std::uint64_t value) { Set(value); }  // Implicit: wherever a number is taken, an integer will do.
  explicit LargeNum(std::string_view text) { Set(text); }

  void Clear() { nums.fill(0); }
  LargeNum& Set(const LargeNum& value) { return *this = value; }
  LargeNum& Set(std::uint64_t value);
  /// Reads "1500", "1,500", "1.5k" or "1.5E+3". A text that is unreadable, negative or too long gives zero.
  LargeNum& Set(std::string_view text);

  LargeNum& Add(const LargeNum& other);
  LargeNum& Add(std::string_view text) { return Add(LargeNum(text)); }
  LargeNum& Decrease(const LargeNum& other);
  LargeNum& Decrease(std::string_view text) { return Decrease(LargeNum(text)); }
  /// Rounds down. A negative factor changes nothing.
  LargeNum& Multiply(double factor);
  LargeNum& Multiply(std::uint64_t factor);

  static LargeNum Add(LargeNum number, std::span<const LargeNum> others);
  static LargeNum Decrease(LargeNum number, std::span<const LargeNum> others);

  bool isZero() const { return Equals({}); }
  bool Equals(const LargeNum& other) const { return nums == other.nums; }
  bool LargerThan(const LargeNum& other) const { return other.LitterThan(*this); }
  bool LitterThan(const LargeNum& other) const;

  /// Plain digits, the saved form.
  std::string ToString() const { return Join(""); }
  /// Digits with a comma between groups.
  std::string ToStringN() const { return Join(","); }
  /// At most one decimal and a unit, as in "12.3b". Rounding never changes the unit: 999,950 is "1000k".
  std::string ToShortString() const;
  static std::string ToString(const LargeNum& number) { return number.ToString(); }
  static std::string ToShortString(const LargeNum& number) { return number.ToShortString(); }

 private:
  static constexpr std::size_t kGroups = 14;
  static constexpr std::array<std::string_view, kGroups> units{"",   "k",  "m",  "b",  "t",  "aa", "ab",
                                                               "ac", "ba", "bb", "bc", "ca", "cb", "cc"};

  /// Writes the text's plain digits to `out`, expanding a unit or an exponent and dropping any fraction.
  template <class Text>
  static void unitTo000(std::string_view text, Text& out);
  /// The groups are texts, highest first.
  LargeNum& SetGroups(std::span<const std::string_view> groups);

  /// Adds `amount` times 1000^`group`.
  void AddAt(std::size_t group, std::uint64_t amount);
  std::size_t TopGroup() const;
  std::string Join(std::string_view separator) const;

  std::array<std::int32_t, kGroups> nums{};  ///< Each 0 to 999, the lowest group first.
};
