/*
 * Computes prices, unlocking levels, incomes and boost terms from plain numbers, with no state
 * between calls. Prices come from a table and are extended beyond it by a growing factor, while
 * incomes double with each level. Amounts of money are returned as LargeNum.
 */
#include "game/progression/merge/merge_economy.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/base/text.h"

namespace MergeEconomy {
namespace {

constexpr std::uint64_t kPriceTable[] = {100, 300, 600, 900, 1500, 3000, 4500, 8000};
constexpr int kTableLevels = std::size(kPriceTable);
/// Past the table each level costs a little over twice the one before, and that factor itself grows.
constexpr double kPriceFactor = 2;
constexpr double kPriceFactorGrowth = 0.12;
/// Keeps the dearest price within a `LargeNum`, where it would otherwise wrap round to a bargain.
constexpr float kMaxPurchaseFactor = 1e23f;

constexpr float kFirstIncome = 14;
constexpr float kFirstShownIncome = 25;
constexpr int kLastEarlyLevel = kLastStarterLevel + 1;

constexpr int kBoostPrices[] = {1, 3, kAdvertPrice, 5, 10};
constexpr int kBoostsBeforeTriple = 2;

/// Prices and incomes are defined on single-precision values cut to seven digits.
std::string SevenDigits(float value) { return fmt::format("{:.7G}", value); }

LargeNum DoublingIncome(float first, int level, float intervalTime) {
  // With a first income of 14, level 3 at an interval of 0.5 gives 14 * 4 = 56, paid at 112 a
  // second. The interval must not be 0.
  return LargeNum(SevenDigits(std::ldexp(first, level - 1))).Multiply(double{1 / intervalTime});
}

}  // namespace

std::optional<LargeNum> TablePrice(int level) {
  if (level < 1 || level > kTableLevels) return std::nullopt;
  return kPriceTable[level - 1];
}

LargeNum BasePrice(int level) {
  LargeNum price = *TablePrice(std::clamp(level, 1, kTableLevels));
  // Level 9 multiplies 8000 by 2 + 4 * 0.12 = 2.48, which gives 19840; level 10 multiplies that by
  // 2.6.
  for (int next = kTableLevels + 1; next <= level; ++next) {
    price.Multiply(kPriceFactor + (next - kLastStarterLevel) * kPriceFactorGrowth);
  }
  return price;
}

LargeNum Price(int level, int buyCount, float growth) {
  // A count of 1 gives the plain base price. With growth 1.5 and a count of 3 the factor is 1.5 *
  // 1.5 = 2.25.
  const std::string text =
      SevenDigits(std::min(std::pow(growth, static_cast<float>(buyCount - 1)), kMaxPurchaseFactor));
  return BasePrice(level).Multiply(engine::ParseNumber<double>(text).value_or(1));
}

bool CostsKeys(int level, int buyCount) { return level > kLastStarterLevel && buyCount == kKeyPurchaseCount; }

int UnlockingLevel(int level) { return level > kLastEarlyLevel ? level + kSaleLag : level; }

// Mirrors UnlockingLevel, so both must change together: level 7 unlocks at 11, and for a highest
// level of 6 to 10 the best on sale stays 6.
int BestLevelOnSale(int highestLevel) {
  return highestLevel <= kLastStarterLevel ? highestLevel : std::max(kLastEarlyLevel, highestLevel - kSaleLag);
}

LargeNum Income(int level, float intervalTime) { return DoublingIncome(kFirstIncome, level, intervalTime); }

LargeNum ShownIncome(int level, float intervalTime) {
  return DoublingIncome(level <= kLastEarlyLevel ? kFirstShownIncome : kFirstIncome, level, intervalTime);
}

int BoostPrice(int boostsToday) {
  constexpr int kLast = std::size(kBoostPrices) - 1;
  // A negative count is charged the last price, 10, as is any count from 4 up.
  return kBoostPrices[boostsToday < 0 ? kLast : std::min(boostsToday, kLast)];
}

int BoostFactor(int boostsToday) { return boostsToday < kBoostsBeforeTriple ? 2 : 3; }

}  // namespace MergeEconomy
