#pragma once

#include <functional>
#include <mutex>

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
  using OnNoAdsEnabled = std::function<void()>;
  using OnNoAdsDisabled = std::function<void()>;
};

/// An event that any thread may subscribe to, as a store's purchase listener would. Handlers run on the main thread.
class NoAdsEvent {
 public:
  engine::HandlerId Add(std::function<void()> handler);
  void Remove(engine::HandlerId id);
  void Raise();

 private:
  std::mutex _mutex;
  engine::Event<> _handlers;
};

/// Whether the player has the no-ads option, kept across launches. The events tell of changes only.
/// All else is for the main thread.
class NoAdsManager {
 public:
  static constexpr char NAME[] = "NoAds";
  static constexpr char NOADS_DATASTORE[] = "NoAdsDataStore";

  static NoAdsManager& Instance();

  static NoAdsEvent& OnNoAdsEnabled();
  static NoAdsEvent& OnNoAdsDisabled();

  static bool IsNoAdsEnabled() { return Instance()._noAdsCache->hasNoAds; }
  static void EnableNoAds() { Instance().Set(true); }
  static void DisableNoAds() { Instance().Set(false); }

  NoAdsManager() { Init(); }

 private:
  void Init();
  void Set(bool hasNoAds);

  Libs::JSON::JSONPtr<NoAdsCache> _noAdsCache;
};

}  // namespace Corvana::Services::Monetization
