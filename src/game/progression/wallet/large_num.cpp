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

/// Moves the decimal point to the right and drops what stays behind it.
std::string ShiftPoint(std::string_view number, std::size_t places) {
  const std::size_t point = number.find('.');
  std::string fraction(point == std::string_view::npos ? "" : number.substr(point + 1));
  fraction.resize(std::min(fraction.find('.'), fraction.size()));
  fraction.resize(places, '0');
  return std::string(number.substr(0, point)) + fraction;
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
  return std::floor(product < kSinglePrecisionLimit ? static_cast<float>(product) : product);
}

}  // namespace

LargeNum& LargeNum::Set(std::uint64_t value) {
  Clear();
  AddAt(0, value);
  return *this;
}

LargeNum& LargeNum::Set(std::string_view text) {
  Clear();
  const std::vector<std::string> parts = splitString(text);
  if (parts.size() > kGroups) return *this;
  std::size_t group = parts.size();
  for (const std::string& part : parts) {
    const std::int32_t value = engine::ParseNumber<std::int32_t>(part).value_or(-1);
    if (value < 0) return Set(LargeNum());
    AddAt(--group, static_cast<std::uint64_t>(value));
  }
  return *this;
}

std::vector<std::string> LargeNum::splitString(std::string_view text) {
  std::vector<std::string> parts;
  if (text.find(',') != std::string_view::npos) {
    for (const std::string_view piece : engine::Split(text, ',')) parts.emplace_back(piece);
    return parts;
  }
  std::string digits(text);
  unitTo000(digits);
  for (std::size_t start = 0; start < digits.size(); start += parts.back().size()) {
    parts.push_back(digits.substr(start, (digits.size() - start - 1) % kGroupDigits + 1));
  }
  return parts;
}

void LargeNum::unitTo000(std::string& text) {
  const std::string_view view = text;
  // Downwards, so that "ab" wins over "b".
  for (std::size_t unit = kGroups - 1; unit > 0; --unit) {
    if (!view.ends_with(units[unit])) continue;
    text = ShiftPoint(view.substr(0, view.size() - units[unit].size()), unit * kGroupDigits);
    return;
  }
  const std::size_t marker = std::min(view.find("E+"), view.find("e+"));
  if (marker == std::string_view::npos || marker == 0) {
    text = ShiftPoint(view, 0);
    return;
  }
  const std::string_view mantissa = view.substr(0, marker);
  const std::optional<std::size_t> exponent = engine::ParseNumber<std::size_t>(view.substr(marker + 2));
  const bool readable = engine::ParseNumber<double>(mantissa) && exponent && *exponent <= kGroups * kGroupDigits;
  text = readable ? ShiftPoint(mantissa, *exponent) : "";
}

void LargeNum::AddAt(std::size_t group, std::uint64_t amount) {
  for (; amount > 0 && group < kGroups; ++group) {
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
    const std::int32_t difference = nums[i] - other.nums[i] - borrow;
    borrow = difference < 0 ? 1 : 0;
    nums[i] = difference + borrow * kBase;
  }
  return *this;
}

LargeNum& LargeNum::Multiply(double factor) {
  if (factor < 0 || !std::isfinite(factor * kBase * kBase)) return *this;
  std::array<double, kGroups> products{};
  for (std::size_t i = 0; i < kGroups; ++i) products[i] = nums[i] * factor;
  for (std::size_t i = kGroups - 1; i > 0; --i) {
    products[i - 1] += std::modf(products[i], &products[i]) * kBase;
  }
  double carry = 0;
  for (std::size_t i = 0; i < kGroups; ++i) {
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
  const int tenths = nums[top] * 10 + (top > 0 ? (nums[top - 1] + kTenth / 2) / kTenth : 0);
  if (tenths % 10 == 0) return fmt::format("{}{}", tenths / 10, units[top]);
  return fmt::format("{}.{}{}", tenths / 10, tenths % 10, units[top]);
}
