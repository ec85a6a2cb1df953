/*
 * Gives the game one entry point for statistics and passes each call straight to the platform
 * object behind `Interface()`. On Android that object calls the host; on the desktop it has empty
 * bodies, so callers need no platform check of their own. No call returns a result, so the game
 * can't learn here whether a statistic was delivered.
 */
#pragma once

#include "bridge/kit/bridge_singleton.h"
#include "bridge/statistics/tj_base.h"

namespace Zeph {

/// Hands the game's statistics to the publisher.
class TjManager final : public Extend::BridgeSingleton<TjManager, TjBase> {
 public:
  void TJCustomEvent(const std::string& eventId) { Interface().TJCustomEvent(eventId); }
  void TJCustomEvent(const std::string& eventId, const std::string& label) {
    Interface().TJCustomEvent(eventId, label);
  }
  // The type of the second argument picks the overload: a string is a label, a map or an empty
  // optional means attributes.
  void TJCustomEvent(const std::string& eventId, const std::optional<StringMap>& attributes) {
    Interface().TJCustomEvent(eventId, attributes);
  }
  void TJEventValue(const std::string& eventId, const std::optional<StringMap>& attributes, int duration) {
    Interface().TJEventValue(eventId, attributes, duration);
  }
  void StartLevel(const std::string& level) { Interface().StartLevel(level); }
  void FinishLevel(const std::string& level, const std::string& score) { Interface().FinishLevel(level, score); }
  void FailLevel(const std::string& level, const std::string& score) { Interface().FailLevel(level, score); }
  void TJPay(double money, double coin, int source) { Interface().TJPay(money, coin, source); }
  void TJPayAndBuy(double money, const std::string& item, int number, double price, int source) {
    Interface().TJPayAndBuy(money, item, number, price, source);
  }
  void onPageStart(const std::string& sid) { Interface().onPageStart(sid); }
  void onPageEnd(const std::string& sid) { Interface().onPageEnd(sid); }

 private:
  // Sets up the object that `Interface()` hands out, which the forwarding methods above depend on.
  void init() override;
};

}  // namespace Zeph
