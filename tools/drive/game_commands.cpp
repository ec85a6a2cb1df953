/*
 * Answers two commands: one reports the game's state, the other lets the bot play floors and
 * reports how that went. Both read all their words before they act, so a wrong word throws with
 * nothing played. The state comes from the game's shared objects, and the part about progress is
 * left out while there is no page controller. The play report is a set of totals, with a list of
 * floors added for the person style.
 */
#include "drive/game_commands.h"

#include <fmt/format.h>

#include "drive/bot/play.h"
#include "engine/scene/scene.h"
#include "game/level/floors/stage_controller.h"
#include "game/level/flow/game_flow.h"
#include "game/level/pages/page_flow_controller.h"
#include "game/progression/record/game_data_manager.h"
#include "game/progression/tutorial/guide_state.h"
#include "game/progression/wallet/wallet.h"

namespace drive {
namespace {

// Finds the value's name among the reflected enumerators. A value that has none gives a
// default-made node instead of an error.
template <class Enum>
engine::Node NameOf(Enum value) {
  for (const auto& enumerator : engine::TypeOf<Enum>().Enumerators()) {
    if (enumerator.value == static_cast<std::int64_t>(value)) return enumerator.name;
  }
  return {};
}

// Needs the game's shared objects to exist, so ReportState calls it only with a page controller.
// Building and floor are kept from 0 and told from 1: floor id 4 is told as 5.
void ReportProgress(engine::Node& answer) {
  const auto stage = Ostrel::LevelDesign::StageController::Instance();
  const auto record = GameDataManager::Instance();
  answer.Set("building", stage->BuildingReached() + 1);
  answer.Set("floor", stage->CurrentFloorId() + 1);
  answer.Set("gold", Ostrel::Wallet::Instance()->Gold().ToString());
  answer.Set("keys", record->GetKeyCount());
  answer.Set("guide", static_cast<int>(SavedGuideState()));
  answer.Set("highestWeapon", record->GetHightLevel());

  engine::Node grid = engine::Node::List();
  // Grid slots are numbered from 1, and kSlots is the last of them.
  for (int slot = 1; slot <= PlayerData::kSlots; ++slot) grid.Append(record->GetWeaponLevelForGrid(slot));
  answer.Set("grid", grid);
}

}  // namespace

void ReportState(Driver&, Arguments& arguments, engine::Node& answer) {
  arguments.End();
  const auto pages = Ostrel::UI::PageFlowController::Instance();
  answer.Set("status", NameOf(Ostrel::GameFlow::Status()));
  answer.Set("page", NameOf(pages ? pages->Status() : Ostrel::UI::HUD_STATUS::EMPTY));
  if (pages) ReportProgress(answer);
  answer.Set("timeScale", engine::Time::Scale());
  answer.Set("objects", engine::Scenes::ObjectCount());
  answer.Set("errors", engine::Log::ExceptionCount());
}

void PlayFloors(Driver& driver, Arguments& arguments, engine::Node& answer) {
  const int floors = arguments.Count();
  PlayStyle style;
  while (!arguments.IsEmpty()) {
    const std::string_view word = arguments.Word();
    bool* modifier = word == "reckless"  ? &style.reckless
                     : word == "adverts" ? &style.watchesAdverts
                     : word == "presses" ? &style.presses
                     : word == "person"  ? &style.person
                                         : nullptr;
    // An unknown word leaves a null pointer, and a repeated one finds its flag already true, so
    // "play 3 reckless reckless" throws here.
    if (!modifier || *modifier) {
      throw engine::ArgumentError(
          fmt::format(R"(expected "reckless", "adverts", "presses" or "person", once each, found "{}")", word));
    }
    *modifier = true;
  }

  const PlayReport report = Play(driver, floors, style);
  answer.Set("passed", report.passed);
  answer.Set("lost", report.lost);
  answer.Set("recklessLost", report.recklessLost);
  answer.Set("seconds", report.seconds);
  answer.Set("adverts", report.adverts);
  answer.Set("standStills", report.standStills);
  // The first one is told only when there was one, so a missing key means none.
  if (report.standStills > 0) answer.Set("firstStandStill", report.firstStandStill);
  answer.Set("arrivalWaits", report.arrivalWaits);
  if (report.arrivalWaits > 0) answer.Set("firstArrivalWait", report.firstArrivalWait);
  // Only this style tells each floor's tries, rooms and places of loss.
  if (!style.person) return;
  engine::Node played = engine::Node::List();
  for (const FloorTries& tries : report.floors) {
    engine::Node rooms = engine::Node::List();
    for (const std::string& room : tries.rooms) rooms.Append(room);
    engine::Node lostAt = engine::Node::List();
    for (const auto& [room, place] : tries.lostAt) {
      lostAt.Append(engine::Node::Map({{"room", room}, {"x", place.x}, {"z", place.z}}));
    }
    played.Append(engine::Node::Map({{"building", tries.building},
                                     {"floor", tries.floor},
                                     {"tries", tries.tries},
                                     {"passed", tries.passed},
                                     {"skipped", tries.skipped},
                                     {"weapon", tries.weapon},
                                     {"rooms", rooms},
                                     {"lostAt", lostAt}}));
  }
  answer.Set("floors", played);
}

}  // namespace drive
