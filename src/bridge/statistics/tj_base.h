#pragma once

#include <optional>
#include <string>

#include "bridge/kit/string_map.h"
#include "engine/reflect/type.h"

namespace Zeph {

/// The statistics calls of a platform, with the answers of one that has no host.
class TjBase {
 public:
  static void Describe(engine::TypeBuilder<TjBase>& /*type*/) {}

  virtual ~TjBase() = default;

  virtual void init() {}
  virtual void TJCustomEvent(const std::string& /*eventId*/) {}
  virtual void TJCustomEvent(const std::string& /*eventId*/, const std::string& /*label*/) {}
  virtual void TJCustomEvent(const std::string& /*eventId*/, const std::optional<StringMap>& /*attributes*/) {}
  virtual void TJEventValue(const std::string& /*eventId*/, const std::optional<StringMap>& /*attributes*/,
                            int /*duration*/) {}
  virtual void StartLevel(const std::string& /*level*/) {}
  virtual void FinishLevel(const std::string& /*level*/, const std::string& /*score*/) {}
  virtual void FailLevel(const std::string& /*level*/, const std::string& /*score*/) {}
  virtual void TJPay(double /*money*/, double /*coin*/, int /*source*/) {}
  virtual void TJPayAndBuy(double /*money*/, const std::string& /*item*/, int /*number*/, double /*price*/,
                           int /*source*/) {}
  virtual void onPageStart(const std::string& /*sid*/) {}
  virtual void onPageEnd(const std::string& /*sid*/) {}
};

/// The desktop object. Drops every statistic.
class TjPc final : public TjBase {};

}  // namespace Zeph
