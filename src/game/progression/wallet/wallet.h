#pragma once

#include <vector>

#include "engine/scene/behaviour.h"
#include "game/progression/wallet/large_num.h"

namespace engine {
class Label;
}  // namespace engine

class StringVariable;

namespace Ostrel {

/// Pays, earns and shows gold and keys. Every change is saved at once.
class Wallet final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<Wallet>& type);
  static engine::Ref<Wallet> Instance();

  void InstantiateSingleton();
  void Init();

  const LargeNum& Gold() const { return _gold; }
  void SetGold(const LargeNum& gold);
  /// These two leave the labels as they are.
  void AddGold(const LargeNum& amount) { SetGold(_gold.Add(amount)); }
  void Remove(const LargeNum& amount) { SetGold(_gold.Decrease(amount)); }
  /// False, and nothing changes, when there is not enough.
  bool Pay(const LargeNum& price);

  /// Adding none still saves the record and refreshes the label.
  void AddKey(int count);
  bool PayKey(int count);

  /// Counts the labels up to the gold owned.
  void UpdateGoldDisplay(float seconds);

 private:
  engine::Routine UpdateGoldDisplayAnimation(float seconds);
  void ShowGold(const LargeNum& gold);
  void ShowKeys();

  engine::Ref<StringVariable> _goldCountRef;
  std::vector<engine::Ref<engine::Label>> _textZones;
  engine::Ref<engine::Label> _textKey;
  LargeNum _currentGoldDisplay;
  LargeNum _gold;
};

}  // namespace Ostrel
