#pragma once

#include "engine/base/event.h"
#include "framework/core/json/json.h"

namespace Corvana::Services::Monetization {

/// The stored form of the no-ads flag.
class NoAdsCache final : public Libs::JSON::JSONBasedClass {
 public:
  using JSONBasedClass::Init;
  void Init(const Libs::JSON::JSONObjectPtr& json) override;
  Libs::JSON::JSONObjectPtr ToJSON() const override;

  bool hasNoAds = false;
};

struct NoAdsDelegate {
  using OnNoAdsEnabled = engine::Event<>;
  using OnNoAdsDisabled = engine::Event<>;
};

/// Whether the player has the no-ads option, kept across launches. The events tell of changes only. Main thread only.
class NoAdsManager {
 public:
  static constexpr char NAME[] = "NoAds";
  static constexpr char NOADS_DATASTORE[] = "NoAdsDataStore";

  static NoAdsManager& Instance();

  static NoAdsDelegate::OnNoAdsEnabled& OnNoAdsEnabled() { return Instance()._onEnabled; }
  static NoAdsDelegate::OnNoAdsDisabled& OnNoAdsDisabled() { return Instance()._onDisabled; }

  static bool IsNoAdsEnabled() { return Instance()._noAdsCache->hasNoAds; }
  static void EnableNoAds() { Instance().Set(true); }
  static void DisableNoAds() { Instance().Set(false); }

  NoAdsManager() { Init(); }

 private:
  void Init();
  void Set(bool hasNoAds);

  Libs::JSON::JSONPtr<NoAdsCache> _noAdsCache;
  NoAdsDelegate::OnNoAdsEnabled _onEnabled;
  NoAdsDelegate::OnNoAdsDisabled _onDisabled;
};

}  // namespace Corvana::Services::Monetization
