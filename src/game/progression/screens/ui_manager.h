#pragma once

#include <string>

#include "framework/core/runtime/singleton_behaviour.h"

namespace engine {
class SceneObject;
}  // namespace engine

class GuidePanel;
class LargeNum;
class MainPanel;
class MoneyParticles;
class SubPacksackPanel;

namespace Ostrel {
class EnemyHPController;
class PlayerPathController;
}  // namespace Ostrel

namespace Ostrel::Hacking {
class HackingTrigger;
}  // namespace Ostrel::Hacking

/// The hub through which the rest of the game reaches the home screen, and what all screens share: toasts, the back
/// key, the publisher's pages, the skip button and the level statistics.
class UIManager final : public SingletonBehaviour<UIManager> {
 public:
  static void Describe(engine::TypeBuilder<UIManager>& type);

  /// Shows a toast, unless the same one has only just been shown. A toast tells of something refused or not ready.
  void PopTip(const std::string& text);
  /// The same for good news, whose toast does not feel like a refusal.
  void PopGoodTip(const std::string& text);

  /// Sets the run status to `Home` without any run event, and brings the home screen back.
  void GoHome();
  void ShowSkipButton();
  void HideSkipButton();
  void SkipLevel() {}
  void UnLockShopSkin() {}
  void StopHacking();

  void OpenPrivacyPolicy();
  void OpenUserAgreementByWeb();
  void OpenMoreGame();
  void OpenPlaqueAd(const std::string& advert);

  /// What the back key does: opens the host's exit dialog, or else ours.
  void AskToExit();
  /// Gives back the walk that `AskToExit` locked, unless something else has locked it too.
  void CancelExit();
  void OnCloseGame();

  void RewardAddMoney(const LargeNum& amount);
  /// Has the guards' life follow the best weapon reached.
  void SetPlayerDamage();
  /// Refreshes a weapon card of the backpack and the one after it.
  void RefreshPacksackWeaponInfo(int index);

  /// Each reports a level at most once per installation.
  void LevelEnterStat();
  void LevelSueccessStat();
  void LevelFailStat();
  int GetTjEnterLevel() const;
  void SetTjEnterLevel(int level);
  int GetTjFinishLevel() const;
  void SetTjFinishLevel(int level);
  int GetTjFailLevel() const;
  void SetTjFailLevel(int level);

  engine::Ref<Ostrel::EnemyHPController> EnemyHpController;
  engine::Ref<SubPacksackPanel> pcaksackPanel;
  engine::Ref<MainPanel> mainPanel;
  engine::Ref<MoneyParticles> moneyParticles;
  engine::Ref<GuidePanel> guidPanel;
  engine::Ref<engine::SceneObject> skipButton;
  engine::Ref<engine::SceneObject> exitPanel;
  engine::Ref<Ostrel::Hacking::HackingTrigger> hack;  ///< The hack zone that the agent stands in, if any.

 private:
  void OnWake() override;
  void OnUpdate() override;
  void OnPause(bool paused) override;

  void Pop(const engine::Ref<engine::SceneObject>& shape, const std::string& text);

  engine::Ref<engine::SceneObject> p_tip;  ///< Toasts are copies of this, beside it.
  engine::Ref<engine::SceneObject> p_goodTip;
  std::string cur_tip;
  double cur_time = 0;  ///< Game time of the last toast.
  /// The walk that the exit panel locked, and how many locks it had been asked for by then.
  engine::Ref<Ostrel::PlayerPathController> _lockedWalk;
  int _lockRequests = 0;
};
