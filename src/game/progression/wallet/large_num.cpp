/*
 * Does arithmetic on big decimal numbers held as base-1000 digits, lowest first. Text without
 * commas is expanded to plain digits by `unitTo000`, cut into threes and handed to `SetGroups`;
 * text with commas goes there directly. Additions and integer products carry through `AddAt`,
 * which keeps each group within 0 to 999, while `Decrease` and the fractional `Multiply` settle
 * their own borrows and carries. Output starts at `TopGroup`, so empty leading groups are not
 * printed.
 */
#include "game/progression/wallet/large_num.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "engine/base/text.h"

namespace {

constexpr int kBase = 1000;
constexpr std::size_t kGroupDigits = 3;

/// Digits kept in place, since incomes are read from texts many times a second. Of a longer text it only knows that
/// it was longer, which is all that matters: such a number has more groups than a `LargeNum`.
template <std::size_t Capacity>
class DigitText {
 public:
  void append(std::string_view piece) {
    if (Fits(piece.size())) _size = std::copy(piece.begin(), piece.end(), _chars.begin() + _size) - _chars.begin();
  }
  void append(std::size_t count, char filler) {
    if (Fits(count)) _size = std::fill_n(_chars.begin() + _size, count, filler) - _chars.begin();
  }

  bool IsTooLong() const { return _tooLong; }
  std::string_view View() const { return {_chars.data(), _size}; }

 private:
  // Once a piece has been refused, all later ones are too, even short ones, so the text never has
  // a gap in it. `_size` stays within the capacity, so the subtraction cannot wrap.
  bool Fits(std::size_t count) {
    _tooLong = _tooLong || count > _chars.size() - _size;
    return !_tooLong;
  }

  // Left uninitialised; `View` stops at `_size`, so unwritten characters are not read.
  std::array<char, Capacity> _chars;
  std::size_t _size = 0;
  bool _tooLong = false;
};

/// Moves the decimal point to the right and drops what stays behind it.
template <class Text>
void ShiftPoint(std::string_view number, std::size_t places, Text& out) {
  // "1.5" moved by 3 places gives "1", then "5", then two zeros: "1500". Without a point the whole
  // text is the integer part, and a second point ends the fraction.
  const std::size_t point = number.find('.');
  std::string_view fraction = point == std::string_view::npos ? "" : number.substr(point + 1);
  fraction = fraction.substr(0, std::min(fraction.find('.'), fraction.size()));
  out.append(number.substr(0, point));
  out.append(fraction.substr(0, places));
  if (fraction.size() < places) out.append(places - fraction.size(), '0');
}

/// Rounds down, but first forgives the error of the multiplication: 839.9999999999999 is 840.
double FloorProduct(double product) {
  if (product != std::floor(product)) {
    std::array<char, 32>
        text;  // Any double at 15 digits fits. On the stack: incomes are worked out many times a second.
    const auto written = fmt::format_to_n(text.data(), text.size(), "{:.15g}", product);
    product = engine::ParseNumber<double>(std::string_view(text.data(), written.out)).value_or(product);
  }
  // Prices depend on this pass through single precision.
  constexpr double kSinglePrecisionLimit = 2147483648.0;
  // From 2^24 up, the cast can alter whole numbers as well: 16777217 comes out as 16777216.
  return std::floor(product < kSinglePrecisionLimit ? static_cast<float>(product) : product);
}

}  // namespace

LargeNum& LargeNum::Set(std::uint64_t value) {
  Clear();
  AddAt(0, value);
  return *this;
}

LargeNum& LargeNum::Set(std::string_view text) {
  if (text.find(',') != std::string_view::npos) return SetGroups(engine::Split(text, ','));
  Clear();
  DigitText<kGroups * kGroupDigits> digits;
  unitTo000(text, digits);
  if (digits.IsTooLong()) return *this;
  // These are views into `digits`, which must outlive the call to `SetGroups`. Its capacity of 42
  // digits bounds them to 14 groups.
  std::array<std::string_view, kGroups> groups;
  std::size_t count = 0;
  for (std::string_view rest = digits.View(); !rest.empty(); ++count) {
    // Only the first group may be short: "1234567" is cut into "1", "234" and "567".
    const std::size_t length = (rest.size() - 1) % kGroupDigits + 1;
    groups[count] = rest.substr(0, length);
    rest.remove_prefix(length);
  }
  return SetGroups(std::span(groups).first(count));
}

LargeNum& LargeNum::SetGroups(std::span<const std::string_view> groups) {
  Clear();
  if (groups.size() > kGroups) return *this;
  std::size_t group = groups.size();
  for (const std::string_view part : groups) {
    const std::int32_t value = engine::ParseNumber<std::int32_t>(part).value_or(-1);
    // An unreadable part arrives here as -1. Higher groups may already have been added, so the
    // number is reset to zero.
    if (value < 0) return Set(LargeNum());
    // Parts above 999 are carried rather than refused: "1,5000" becomes 6000.
    AddAt(--group, static_cast<std::uint64_t>(value));
  }
  return *this;
}

template <class Text>
void LargeNum::unitTo000(std::string_view text, Text& out) {
  // Downwards, so that "ab" wins over "b".
  for (std::size_t unit = kGroups - 1; unit > 0; --unit) {
    if (!text.ends_with(units[unit])) continue;
    ShiftPoint(text.substr(0, text.size() - units[unit].size()), unit * kGroupDigits, out);
    return;
  }
  // `npos` is the largest value, so the minimum is whichever spelling was found.
  const std::size_t marker = std::min(text.find("E+"), text.find("e+"));
  if (marker == std::string_view::npos || marker == 0) {
    ShiftPoint(text, 0, out);
    return;
  }
  const std::string_view mantissa = text.substr(0, marker);
  const std::optional<std::size_t> exponent = engine::ParseNumber<std::size_t>(text.substr(marker + 2));
  // On failure nothing is written, and empty digits read as zero.
  if (engine::ParseNumber<double>(mantissa) && exponent && *exponent <= kGroups * kGroupDigits)
    ShiftPoint(mantissa, *exponent, out);
}

void LargeNum::AddAt(std::size_t group, std::uint64_t amount) {
  for (; amount > 0 && group < kGroups; ++group) {
    // Taking the remainder before adding keeps the sum below 2000, so even the largest `amount`
    // cannot overflow. What is carried past the top group is dropped.
    const std::uint64_t sum = amount % kBase + static_cast<std::uint64_t>(nums[group]);
    nums[group] = static_cast<std::int32_t>(sum % kBase);
    amount = amount / kBase + sum / kBase;
  }
}

LargeNum& LargeNum::Add(const LargeNum& other) {
  const auto groups = other.nums;  // A copy, since `other` may be this number.
  for (std::size_t i = 0; i < kGroups; ++i) AddAt(i, static_cast<std::uint64_t>(groups[i]));
  return *this;
}

LargeNum& LargeNum::Decrease(const LargeNum& other) {
  std::int32_t borrow = 0;
  for (std::size_t i = 0; i < kGroups; ++i) {
    // For 1500 - 700 the lowest group gives -200, stored as 800 with a borrow of 1, which brings
    // the next group from 1 to 0.
    const std::int32_t difference = nums[i] - other.nums[i] - borrow;
    borrow = difference < 0 ? 1 : 0;
    nums[i] = difference + borrow * kBase;
  }
  return *this;
}

LargeNum& LargeNum::Multiply(double factor) {
  // Also turns away NaN and infinity, and leaves room for the scaling by `kBase` below.
  if (factor < 0 || !std::isfinite(factor * kBase * kBase)) return *this;
  std::array<double, kGroups> products{};
  for (std::size_t i = 0; i < kGroups; ++i) products[i] = nums[i] * factor;
  for (std::size_t i = kGroups - 1; i > 0; --i) {
    // Fractions move down before anything is rounded: 1500 times 0.5 gives 0.5 and 250, and the
    // half adds 500 to make 750.
    products[i - 1] += std::modf(products[i], &products[i]) * kBase;
  }
  double carry = 0;
  for (std::size_t i = 0; i < kGroups; ++i) {
    // Now whole thousands move up: 1500 times 3 gives 3 and 1500, which settle as 4 and 500.
    const double value = FloorProduct(products[i] + carry);
    nums[i] = static_cast<std::int32_t>(std::fmod(value, kBase));
    carry = std::floor(value / kBase);
  }
  return *this;
}

LargeNum& LargeNum::Multiply(std::uint64_t factor) {
  const auto groups = nums;
  Clear();
  for (std::size_t shift = 0; factor > 0; ++shift, factor /= kBase) {
    // Long multiplication, one base-1000 digit of the factor at a time. It reads the copy, since
    // `nums` is being rebuilt.
    for (std::size_t i = 0; i < kGroups; ++i)
      AddAt(i + shift, static_cast<std::uint64_t>(groups[i]) * (factor % kBase));
  }
  return *this;
}

LargeNum LargeNum::Add(LargeNum number, std::span<const LargeNum> others) {
  for (const LargeNum& other : others) number.Add(other);
  return number;
}

LargeNum LargeNum::Decrease(LargeNum number, std::span<const LargeNum> others) {
  for (const LargeNum& other : others) number.Decrease(other);
  return number;
}

bool LargeNum::LitterThan(const LargeNum& other) const {
  // Reversed, because the highest group decides first.
  return std::lexicographical_compare(nums.rbegin(), nums.rend(), other.nums.rbegin(), other.nums.rend());
}

std::size_t LargeNum::TopGroup() const {
  std::size_t top = kGroups - 1;
  while (top > 0 && nums[top] == 0) --top;
  return top;
}

std::string LargeNum::Join(std::string_view separator) const {
  std::size_t group = TopGroup();
  std::string text = std::to_string(nums[group]);
  while (group-- > 0) text += fmt::format("{}{:03}", separator, nums[group]);
  return text;
}

std::string LargeNum::ToShortString() const {
  constexpr int kTenth = kBase / 10;
  const std::size_t top = TopGroup();
  // The group below is rounded to tenths: 12,345 gives 120 + 3, so "12.3k", and 12,960 gives 120 +
  // 10, so "13k".
  const int tenths = nums[top] * 10 + (top > 0 ? (nums[top - 1] + kTenth / 2) / kTenth : 0);
  if (tenths % 10 == 0) return fmt::format("{}{}", tenths / 10, units[top]);
  return fmt::format("{}.{}{}", tenths / 10, tenths % 10, units[top]);
}
