/*
 * Keeps two key counts: the wallet's own, held between 0 and 3, and a mirrored one that is also
 * written to the cache. Setting the own count brings the mirror and the shared variable into line,
 * but the display changes only through UpdateDisplay.
 */
#include "game/level/keys/key_wallet.h"

#include "framework/data/store/data_cache.h"
#include "game/level/utilities/scene_instance.h"
#include "game/level/variables/variable_ref.h"
#include "game/progression/wallet/key_counter_display.h"

namespace Ostrel {

void KeyWallet::Describe(engine::TypeBuilder<KeyWallet>& type) {
  type.Field("_keysCountRef", &KeyWallet::_keysCountRef)
      .Field("_keyCounterDisplay", &KeyWallet::_keyCounterDisplay)
      .Field("nbKeys", &KeyWallet::nbKeys)
      .Property("Keys", &KeyWallet::Keys, &KeyWallet::SetKeys)
      .Operation("Add", &KeyWallet::Add)
      .Operation("Remove", &KeyWallet::Remove)
      .Operation("ResetAllKeys", &KeyWallet::ResetAllKeys);
}

engine::Ref<KeyWallet> KeyWallet::Instance() { return SceneInstance<KeyWallet>::Get(); }

void KeyWallet::InstantiateSingleton() {
  SceneInstance<KeyWallet>::Register(*this, "Singleton Warning :: An instance of KeyWallet already exist !");
}

// Starts from the mirrored count, clamped on the way, then shows it.
void KeyWallet::Init() {
  SetKeys(currentNbKeys);
  UpdateDisplay();
}

void KeyWallet::UpdateDisplay() { _keyCounterDisplay->SetValue(_keys); }

// Adding at 3 stays at 3, and removing 5 from 2 gives 0.
void KeyWallet::SetKeys(int keys) {
  _keys = std::clamp(keys, 0, kMaxKeys);
  SetChestRoomNbKey(_keys);
  _keysCountRef->Value = _keys;
}

// Moves one key at a time, each step writing the cache: from 1 to 3 it stores 2, then 3. An equal
// target writes nothing. The target is floored at 0 because Removekey stops there, and a negative
// one would loop forever.
void KeyWallet::SetChestRoomNbKey(int target) {
  while (currentNbKeys < target) AddKey();
  while (currentNbKeys > std::max(target, 0)) Removekey();
}

void KeyWallet::Mirror(int count) {
  currentNbKeys = count;
  Corvana::Services::DevTools::Cache::DataCache::CacheValue("ChestRoomKeys", count);
}

}  // namespace Ostrel
