/*
 * Sends shop, resource and unlock events on the game-play route. The public functions choose the
 * event's name and parameters, and all of them end in `Send`, which fixes the value at 1.
 * Quantities therefore travel as parameters: 50 coins earned is one event with "amount" 50.
 */
#include "services/analytics/shop_events.h"

#include "services/analytics/analytics_center.h"

namespace Corvana::Services::ExternalServices::Analytics::ShopEvents {
namespace {

void Send(const std::string& key, ParameterMap parameters) {
  AnalyticsCenter::SendGamePlayEvent(key, 1, std::move(parameters));
}

// `direction` becomes part of the event's name, so "earned" and "spent" give two separate events,
// "resources earned" and "resources spent", with the same four parameters.
void SendResources(const std::string& direction, const std::string& name, float amount, const std::string& itemType,
                   const std::string& itemId) {
  Send("resources " + direction, {{"name", name}, {"amount", amount}, {"itemType", itemType}, {"itemId", itemId}});
}

}  // namespace

void ResourcesEarned(const std::string& name, float amount, const std::string& itemType, const std::string& itemId) {
  SendResources("earned", name, amount, itemType, itemId);
}

void ResourcesSpent(const std::string& name, float amount, const std::string& itemType, const std::string& itemId) {
  SendResources("spent", name, amount, itemType, itemId);
}

void TryBuy(const std::string& item) { Send("try buy", {{"item", item}}); }

void Bought(const std::string& item) { Send("buy", {{"item", item}}); }

void FailBuy(const std::string& item, const std::string& failReason) {
  Send("error buy", {{"item", item}, {"reason", failReason}});
}

// Sends the general "unlock" event with "skin" as its type, so skins have no event name of their
// own.
void UnlockSkin(const std::string& skinName) { Unlock("skin", skinName); }

void Unlock(const std::string& type, const std::string& name) { Send("unlock", {{"type", type}, {"name", name}}); }

}  // namespace Corvana::Services::ExternalServices::Analytics::ShopEvents
