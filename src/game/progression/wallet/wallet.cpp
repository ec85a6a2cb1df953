/*
 * Keeps the gold and key balances, saves their changes and shows them on labels. `Init` loads the
 * gold and fills the labels; after that `SetGold` stores each new amount, while the labels follow
 * separately through `UpdateGoldDisplay`. Keys are not held here but in the game data record,
 * which is read afresh each time.
 */
#include "game/progression/wallet/wallet.h"

#include <fmt/format.h>

#include <string>

#include "engine/ui/label.h"
#include "framework/data/store/data_save.h"
#include "game/level/utilities/scene_instance.h"
#include "game/level/variables/variable_ref.h"
#include "game/progression/record/game_data_manager.h"

using Corvana::Services::CustomUserData::DataSave;

namespace Ostrel {
namespace {

constexpr char kGoldKey[] = "GoldCount";
constexpr char kStartingGold[] = "1000";

constexpr float kInstantSeconds = 0.01f;
constexpr float kPaySeconds = 0.5f;
constexpr float kTickSeconds = 0.1f;
/// More than there are ticks in a second: the count covers a quarter of the way and then jumps.
constexpr float kStepsPerSecond = 40;

}  // namespace

void Wallet::Describe(engine::TypeBuilder<Wallet>& type) {
  type.Field("_goldCountRef", &Wallet::_goldCountRef)
      .Field("_textZones", &Wallet::_textZones)
      .Field("_textKey", &Wallet::_textKey)
      .Operation("AddKey", &Wallet::AddKey)
      .Operation("PayKey", &Wallet::PayKey)
      .Operation("UpdateGoldDisplay", &Wallet::UpdateGoldDisplay);
}

engine::Ref<Wallet> Wallet::Instance() { return SceneInstance<Wallet>::Get(); }

void Wallet::InstantiateSingleton() {
  SceneInstance<Wallet>::Register(*this, "Singleton Warning :: An instance of Wallet already exist !");
}

void Wallet::Init() {
  SetGold(LargeNum(DataSave::Get<std::string>(kGoldKey, kStartingGold)));
  UpdateGoldDisplay(0);
  ShowKeys();
}

void Wallet::SetGold(const LargeNum& gold) {
  _gold = gold;
  const std::string digits = _gold.ToString();
  // Saved as plain digits, which `LargeNum` reads back exactly; the short form on the labels would
  // lose digits.
  DataSave::Set(kGoldKey, digits);
  _goldCountRef->Value = digits;
}

bool Wallet::Pay(const LargeNum& price) {
  // Must come before `Remove`, since a subtraction below zero wraps round to a huge number.
  if (_gold.LitterThan(price)) return false;
  Remove(price);
  UpdateGoldDisplay(kPaySeconds);
  return true;
}

void Wallet::AddKey(int count) {
  const auto record = GameDataManager::Instance();
  record->SetKeyCount(record->GetKeyCount() + count);
  ShowKeys();
}

bool Wallet::PayKey(int count) {
  if (GameDataManager::Instance()->GetKeyCount() < count) return false;
  // The negative count takes the same path as earning, so paying saves and refreshes the label
  // too.
  AddKey(-count);
  return true;
}

void Wallet::UpdateGoldDisplay(float seconds) {
  if (seconds <= kInstantSeconds) {
    ShowGold(_gold);
  } else {
    StartRoutine(UpdateGoldDisplayAnimation(seconds));
  }
}

// Counts upwards only: labels showing more than the gold owned, as after a payment, drop to it at
// once.
engine::Routine Wallet::UpdateGoldDisplayAnimation(float seconds) {
  LargeNum step = _gold;
  // Over 0.5 seconds a gain of 1000 gives steps of 50; five ticks show 250 of it, and the last
  // line shows the rest.
  if (_currentGoldDisplay.LitterThan(_gold))
    step.Decrease(_currentGoldDisplay).Multiply(double{1 / (kStepsPerSecond * seconds)});
  // A gain below 20 over 0.5 seconds rounds down to a step of zero, which would leave the labels
  // still until the end.
  if (step.isZero()) step = 1;
  for (float elapsed = 0; _currentGoldDisplay.LitterThan(_gold) && elapsed < seconds; elapsed += kTickSeconds) {
    co_await engine::Seconds{kTickSeconds};
    ShowGold(_currentGoldDisplay.Add(step));
  }
  ShowGold(_gold);
}

void Wallet::ShowGold(const LargeNum& gold) {
  // Remembered so that the next count starts from what the labels show.
  _currentGoldDisplay = gold;
  const std::string text = gold.ToShortString();
  for (const auto& label : _textZones) label->SetText(text);
}

void Wallet::ShowKeys() { _textKey->SetText(fmt::format("x{}", GameDataManager::Instance()->GetKeyCount())); }

}  // namespace Ostrel
