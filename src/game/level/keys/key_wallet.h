#pragma once

#include "framework/core/runtime/ambit_singleton.h"

class IntVariable;
class KeyCounterDisplay;

namespace Ostrel {

/// Counts the keys of a chest room, from none to three, and mirrors the count into the cache. The player's own keys are
/// in `Wallet`.
class KeyWallet final : public AmbitSingleton<KeyWallet> {
 public:
  static void Describe(engine::TypeBuilder<KeyWallet>& type);

  /// The one that registered itself; none is made on demand.
  static engine::Ref<KeyWallet> Instance();

  void InstantiateSingleton();
  void Init();
  void UpdateDisplay();

  int Keys() const { return _keys; }
  void SetKeys(int keys);
  void Add() { SetKeys(_keys + 1); }
  void Remove(int count) { SetKeys(_keys - count); }

  /// These touch the mirrored count alone, which never falls below 0.
  void SetChestRoomNbKey(int target);
  void AddKey() { Mirror(currentNbKeys + 1); }
  void Removekey() { Mirror(std::max(currentNbKeys - 1, 0)); }
  void ResetAllKeys() { Mirror(0); }
  int GetNbKeys() const { return currentNbKeys; }
  bool HasAllKeys() const { return currentNbKeys >= nbKeys; }

 private:
  static constexpr int kMaxKeys = 3;

  void Mirror(int count);

  engine::Ref<IntVariable> _keysCountRef;
  engine::Ref<KeyCounterDisplay> _keyCounterDisplay;
  int _keys = 0;
  int currentNbKeys = 0;
  int nbKeys = kMaxKeys;  ///< A full set.
};

}  // namespace Ostrel
