#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "bridge/kit/string_map.h"
#include "engine/reflect/type.h"

namespace Zeph {

/// The general calls of a platform, with the answers of one that has no host.
class CoreBase {
 public:
  static void Describe(engine::TypeBuilder<CoreBase>& /*type*/) {}

  virtual ~CoreBase() = default;

  virtual void init() {}
  virtual void OpenActivityPage() {}
  virtual void OpenActivityNotice() {}
  virtual void OpenRank() {}
  virtual void OpenUserAgreement() {}
  virtual void OpenPrivacyPolicy() {}
  virtual void OpenUserAgreementByWeb() {}
  virtual void OpenUserAgreementNoCompany() {}
  virtual void OpenFeedback() {}
  virtual void SumbitRankData(const std::string& /*userId*/, int /*level*/, int /*score*/, int /*usedCoins*/,
                              int /*leftCoins*/) {}
  virtual void SetGameName(const std::string& /*gameName*/) {}
  virtual std::string GetChannel() { return {}; }
  virtual std::string GetPrjid() { return {}; }
  virtual std::string GetAppid() { return {}; }
  virtual std::string GetLsn() { return {}; }
  virtual std::string GetUuid() { return {}; }
  virtual std::string GetImsi() { return {}; }
  virtual std::string GetImei() { return {}; }
  virtual std::string GetAppkey() { return {}; }
  virtual int GetNetState() { return -1; }
  virtual std::string GetPackageName() { return {}; }
  virtual std::string GetVerName() { return {}; }
  virtual bool GetAuditSwitch() { return true; }
  virtual std::string GetCustomSwitch(const std::string& /*key*/) { return {}; }
  virtual void OpenInnerUrl(const std::string& /*url*/) {}
  virtual void OpenDialogWeb(const std::string& /*url*/, const std::string& /*title*/) {}
  virtual void OpenActivityWeb(const std::string& /*url*/, const std::string& /*title*/) {}
  virtual void NotifyNotification(int /*id*/, const std::string& /*body*/, std::int64_t /*fireDate*/,
                                  int /*unitInterval*/, const std::optional<StringMap>& /*userinfo*/) {}
  virtual void CancleNotification(int /*id*/) {}
  virtual void CancleNotificationAll() {}
  virtual bool Fastmark() { return false; }
  virtual void JumpComment() {}
  virtual std::string GetRedPacketSwitch() { return {}; }
};

/// The desktop object. Opens no page and knows nothing of the device.
class CorePc final : public CoreBase {};

}  // namespace Zeph
