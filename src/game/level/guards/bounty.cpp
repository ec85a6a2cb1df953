/*
 * Credits the gold and refreshes its display on the first call only.
 */
#include "game/level/guards/bounty.h"

#include <utility>

#include "game/progression/wallet/large_num.h"
#include "game/progression/wallet/wallet.h"

namespace Ostrel {

namespace {

constexpr float kCountUpTime = 0.13f;

}  // namespace

void Bounty::Pay() {
  // The flag is set before the wallet is touched, so a nested call pays nothing.
  if (std::exchange(_paid, true)) return;
  Wallet::Instance()->AddGold(LargeNum(_gold));
  Wallet::Instance()->UpdateGoldDisplay(kCountUpTime);
}

}  // namespace Ostrel
