/*
 * Declares the reports of the shop. No state is kept between them, so a caller reports an attempt
 * to buy and its outcome in separate calls.
 */
#pragma once

#include <string>

namespace Corvana::Services::ExternalServices::Analytics::ShopEvents {

// The amount is passed on as given; the direction is in the event's name.
void ResourcesEarned(const std::string& name, float amount, const std::string& itemType, const std::string& itemId);
void ResourcesSpent(const std::string& name, float amount, const std::string& itemType, const std::string& itemId);
void TryBuy(const std::string& item);
void Bought(const std::string& item);
void FailBuy(const std::string& item, const std::string& failReason);
void UnlockSkin(const std::string& skinName);
void Unlock(const std::string& type, const std::string& name);

}  // namespace Corvana::Services::ExternalServices::Analytics::ShopEvents
