/*
 * Turns each statistics call into one call of the Android host, with the arguments in the order of
 * the C++ parameters. Nothing is stored, checked or returned here, so the method names and the
 * order and types of the arguments are the whole contract with the host.
 */
#pragma once

#include "bridge/kit/android_bridge.h"
#include "bridge/statistics/tj_base.h"

namespace Zeph {

/// The statistics calls as the host spells them.
class TjAndroid final : public TjBase {
 public:
  // The three overloads share one host name, so only the number and types of the arguments tell
  // them apart: an id alone, an id with a text, or an id with a map.
  void TJCustomEvent(const std::string& eventId) override {
    AndroidBridge::Instance().CallFun("TJCustomEvent", {eventId});
  }
  void TJCustomEvent(const std::string& eventId, const std::string& label) override {
    AndroidBridge::Instance().CallFun("TJCustomEvent", {eventId, label});
  }
  // `DicToMap` receives the optional as it is, so an absent map is handled there and not here.
  void TJCustomEvent(const std::string& eventId, const std::optional<StringMap>& attributes) override {
    AndroidBridge::Instance().CallFun("TJCustomEvent", {eventId, DicToMap(attributes)});
  }
  void TJEventValue(const std::string& eventId, const std::optional<StringMap>& attributes, int duration) override {
    AndroidBridge::Instance().CallFun("TJEventValue", {eventId, DicToMap(attributes), duration});
  }
  void StartLevel(const std::string& level) override { AndroidBridge::Instance().CallFun("startLevel", {level}); }
  // The score travels as text, like the level; it is not parsed or checked on the way.
  void FinishLevel(const std::string& level, const std::string& score) override {
    AndroidBridge::Instance().CallFun("finishLevel", {level, score});
  }
  void FailLevel(const std::string& level, const std::string& score) override {
    AndroidBridge::Instance().CallFun("failLevel", {level, score});
  }
  void TJPay(double money, double coin, int source) override {
    AndroidBridge::Instance().CallFun("TJPay", {money, coin, source});
  }
  // `price` comes after `number`, and `source` stays last as in `TJPay`. Swapping the two doubles
  // would still compile, so keep the order in step with `TjBase`.
  void TJPayAndBuy(double money, const std::string& item, int number, double price, int source) override {
    AndroidBridge::Instance().CallFun("TJPayAndBuy", {money, item, number, price, source});
  }
  void onPageStart(const std::string& sid) override { AndroidBridge::Instance().CallFun("onPageStart", {sid}); }
  void onPageEnd(const std::string& sid) override { AndroidBridge::Instance().CallFun("onPageEnd", {sid}); }
};

}  // namespace Zeph
