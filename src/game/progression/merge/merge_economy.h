#pragma once

#include <optional>

#include "game/progression/wallet/large_num.h"

/// The arithmetic of the merge grid and the shop, free of any scene. Weapon levels count from 1.
namespace MergeEconomy {

/// Keys for a purchase that cannot be paid in gold, and for an extra level from the break panel.
inline constexpr int kKeyPrice = 3;
/// Up to this level the quick buy offers the best weapon, and gold pays for every purchase.
inline constexpr int kLastStarterLevel = 5;
/// Later weapons go on sale only when the player is this many levels past them.
inline constexpr int kSaleLag = 4;
/// The purchase made while a level's counter has this value costs keys.
inline constexpr int kKeyPurchaseCount = 4;
/// The boost price that stands for a rewarded advert.
inline constexpr int kAdvertPrice = -1;

/// The price table, which covers levels 1 to 8.
std::optional<LargeNum> TablePrice(int level);
/// The price of a level that was never bought, which is also what recycling pays.
LargeNum BasePrice(int level);
/// The price after `buyCount` - 1 purchases, each of which multiplied it by `growth`.
LargeNum Price(int level, int buyCount, float growth);
bool CostsKeys(int level, int buyCount);

/// The highest level that a player must have reached to buy `level`.
int UnlockingLevel(int level);
/// The best weapon that a player who has reached `highestLevel` can buy.
int BestLevelOnSale(int highestLevel);

/// What a tile pays each second, before any boost.
LargeNum Income(int level, float intervalTime);
/// What the income label counts for a tile. Up to level 6 this is more than it pays.
LargeNum ShownIncome(int level, float intervalTime);

/// Keys for the next boost, or `kAdvertPrice`.
int BoostPrice(int boostsToday);
int BoostFactor(int boostsToday);

}  // namespace MergeEconomy
