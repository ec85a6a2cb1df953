/*
 * Pins the arithmetic behind the game's prices and income. The `LargeNum` tests go from reading
 * text, through the printed forms, to sums, products and comparisons. The `MergeEconomy` tests
 * read their results through that type, so a fault in its reading or printing can also surface
 * there. No state passes from one test to another.
 */
#include <gtest/gtest.h>

#include "game/progression/merge/merge_economy.h"
#include "game/progression/wallet/large_num.h"

namespace {

using Cases = std::vector<std::pair<std::string, std::string>>;

// The top of the range, 42 digits: adding one wraps to zero, and text with a 43rd digit reads as
// zero.
const std::string kLargest(42, '9');

TEST(LargeNum, ReadsDigitsGroupsUnitsAndExponents) {
  // A comma scales what precedes it by 1000 and adds the next group, even an overlong one:
  // "1,2345" is 1000 + 2345 = 3345. Units are case-sensitive, so "1.5K" keeps just its 1.
  for (const auto& [text, digits] : Cases{{"007", "7"},
                                          {"1,000,000", "1000000"},
                                          {"1,2", "1002"},
                                          {"1,2345", "3345"},
                                          {kLargest, kLargest},
                                          {"2k", "2000"},
                                          {"1.23456k", "1234"},
                                          {"1.2.3k", "1200"},
                                          {"5ab", "5000000000000000000"},
                                          {"5b", "5000000000"},
                                          {"1.5K", "1"},
                                          {"12.9", "12"},
                                          {"1.468006E+07", "14680060"},
                                          {"1.25e+1", "12"},
                                          {"2E+3", "2000"},
                                          {"12.5cc", "125" + std::string(38, '0')},
                                          {"999cc", std::string(3, '9') + std::string(39, '0')}}) {
    EXPECT_EQ(LargeNum(text).ToString(), digits) << text;
  }
}

TEST(LargeNum, ReadsAnythingElseAsZero) {
  for (const std::string& text : std::vector<std::string>{"", "gold", "1,,2", "1,", "-5", "1,-5", "1.5E+x", "1E+-3",
                                                          "1E+2000000000", kLargest + "9", "1000cc"}) {
    EXPECT_TRUE(LargeNum(text).isZero()) << text;
  }
}

TEST(LargeNum, TheShortFormHasAtMostOneDecimal) {
  // Halves round up, 1050 to 1.1k, but the unit is not chosen again after rounding: 999950 stays
  // in thousands as 1000k.
  for (const auto& [digits, shown] : Cases{{"0", "0"},
                                           {"999", "999"},
                                           {"1049", "1k"},
                                           {"1050", "1.1k"},
                                           {"999950", "1000k"},
                                           {"12345678901", "12.3b"},
                                           {"2E+16", "20aa"}}) {
    EXPECT_EQ(LargeNum(digits).ToShortString(), shown);
  }
  EXPECT_EQ(LargeNum(1005).ToStringN(), "1,005");
}

TEST(LargeNum, SumsCarryAndWrap) {
  EXPECT_TRUE(LargeNum(999'999).Add(1).Equals(1'000'000));
  EXPECT_TRUE(LargeNum(1'000'000).Decrease("1").Equals(999'999));
  EXPECT_TRUE(LargeNum(kLargest).Add(1).isZero());
  EXPECT_EQ(LargeNum(5).Decrease(6).ToString(), kLargest);
  // Receiver and argument are one object here, and both groups carry: 600 + 600 = 1200 twice over
  // gives 1,201,200.
  LargeNum twice(600'600);
  EXPECT_TRUE(twice.Add(twice).Equals(1'201'200));
  const LargeNum others[] = {1, 20};
  EXPECT_TRUE(LargeNum::Add(300, others).Equals(321));
  EXPECT_TRUE(LargeNum::Decrease(300, others).Equals(279));
}

TEST(LargeNum, ProductsRoundDownWithoutLosingExactResults) {
  // 2.48 has no exact binary form, so bare truncation of a product could land on 19,839.
  EXPECT_TRUE(LargeNum(8000).Multiply(2.48).Equals(19'840));
  EXPECT_TRUE(LargeNum(1500).Multiply(0.5).Equals(750));
  EXPECT_TRUE(LargeNum(1).Multiply(0.5).isZero());
  EXPECT_TRUE(LargeNum(7).Multiply(-1.0).Equals(7));
  EXPECT_TRUE(LargeNum(100).Multiply(1e12).Equals(100'000'000'000'000));
  // The integer factor needs more digits than a double holds; a detour through floating point
  // would lose the final ones.
  EXPECT_EQ(LargeNum(999'999).Multiply(std::uint64_t{18'000'000'000'000'000'001u}).ToString(),
            "17999982000000000000999999");
}

TEST(LargeNum, TheHighestGroupDecidesAComparison) {
  EXPECT_TRUE(LargeNum(2001).LargerThan(1999));
  EXPECT_TRUE(LargeNum(1999).LitterThan(2001));
  EXPECT_FALSE(LargeNum(5).LargerThan(5) || LargeNum(5).LitterThan(5));
}

TEST(MergeEconomy, PricesFollowTheTableThenTheFormula) {
  EXPECT_EQ(MergeEconomy::BasePrice(8).ToString(), "8000");
  EXPECT_EQ(MergeEconomy::BasePrice(10).ToString(), "51584");
  EXPECT_EQ(MergeEconomy::BasePrice(16).ToString(), "38594940");
  EXPECT_EQ(MergeEconomy::BasePrice(32).ToShortString().substr(0, 2), "53");
  EXPECT_FALSE(MergeEconomy::TablePrice(9));
  EXPECT_EQ(MergeEconomy::Price(1, 2, 1.05f).ToString(), "105");
  // 1.05 to the power 5000 is about 10^106, far past 42 digits. A price that wrapped there could
  // fall below the one for 500.
  EXPECT_TRUE(MergeEconomy::Price(32, 5000, 1.05f).LargerThan(MergeEconomy::Price(32, 500, 1.05f)));
}

TEST(MergeEconomy, IncomeDoublesWithEachLevelToSevenDigits) {
  // Both values fit 7 * 2^level over the second argument: 7 * 8 / 4 = 14, and 7 * 2^21 =
  // 14,680,064, which seven significant digits cut to 14,680,060.
  EXPECT_EQ(MergeEconomy::Income(3, 4).ToString(), "14");
  EXPECT_EQ(MergeEconomy::Income(21, 1).ToString(), "14680060");
  // Level 6 is shown off the doubling rule, which would give 448; level 7 is back on it with 7 *
  // 128 = 896.
  EXPECT_EQ(MergeEconomy::ShownIncome(6, 1).ToString(), "800");
  EXPECT_EQ(MergeEconomy::ShownIncome(7, 1).ToString(), "896");
}

}  // namespace
