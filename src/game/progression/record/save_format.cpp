/*
 * Turns a `SaveData` into a tree of NRBF objects and back. `Encode` nests the player record in a
 * root object, and `Decode` checks the class name at each of these two levels before it reads the
 * members. Both directions take the plain numbers from one table, while the list and the two maps
 * are named separately in each.
 */
#include "game/progression/record/save_format.h"

#include <utility>

#include "engine/storage/nrbf_collections.h"

namespace SaveFormat {
namespace {

namespace nrbf = engine::nrbf;

constexpr std::string_view kLibrary = "Ostrel, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
constexpr char kSaveClass[] = "SaveData";
constexpr char kPlayerClass[] = "PlayerData";

// A number added here is both written and read. The order of the entries is the order in which
// they are written, ahead of the collections.
constexpr std::pair<const char*, std::int32_t PlayerData::*> kNumbers[] = {
    {"curSkin", &PlayerData::curSkin},
    {"curWeapon", &PlayerData::curWeapon},
    {"hightWeapon", &PlayerData::hightWeapon},
    {"key", &PlayerData::key},
    {"doubleEarningCount", &PlayerData::doubleEarningCount},
};

nrbf::Object EncodePlayer(const PlayerData& player) {
  nrbf::Object record{kPlayerClass, {}};
  for (const auto& [name, number] : kNumbers) record.members.push_back({name, player.*number});
  record.members.push_back({"weaponBuyCount", nrbf::FromList(player.weaponBuyCount)});
  record.members.push_back({"weaponLeveGrid", nrbf::FromMap(player.weaponLeveGrid)});
  record.members.push_back({"skinUnLockType", nrbf::FromMap(player.skinUnLockType)});
  return record;
}

PlayerData DecodePlayer(const nrbf::Object& record) {
  if (record.className != kPlayerClass) throw engine::FormatError("The player record is of another class");
  PlayerData player;
  for (const auto& [name, number] : kNumbers) player.*number = record.Get<std::int32_t>(name);
  player.weaponBuyCount = nrbf::ToList(record.Get<nrbf::Object>("weaponBuyCount"));
  player.weaponLeveGrid = nrbf::ToMap<std::int32_t>(record.Get<nrbf::Object>("weaponLeveGrid"));
  player.skinUnLockType = nrbf::ToMap<bool>(record.Get<nrbf::Object>("skinUnLockType"));
  return player;
}

}  // namespace

std::string Encode(const SaveData& save) {
  // Both members are present from the start and stay null unless filled. Their order matters,
  // because the lines below address `TimeData` as 0 and `playerData` as 1.
  nrbf::Object root{kSaveClass, {{"TimeData", nrbf::Null{}}, {"playerData", nrbf::Null{kPlayerClass}}}};
  if (save.TimeData) root.members[0].value = *save.TimeData;
  if (save.playerData) root.members[1].value = EncodePlayer(*save.playerData);
  return nrbf::Write(root, kLibrary);
}

SaveData Decode(std::string_view bytes) {
  const nrbf::Object root = nrbf::Read(bytes);
  if (root.className != kSaveClass) throw engine::FormatError("The root record is of another class");
  SaveData save;
  // A stored null leaves the optional empty; `Get` is called only for a real value.
  if (!root.Find<nrbf::Null>("TimeData")) save.TimeData = root.Get<std::string>("TimeData");
  if (!root.Find<nrbf::Null>("playerData")) save.playerData = DecodePlayer(root.Get<nrbf::Object>("playerData"));
  return save;
}

}  // namespace SaveFormat
