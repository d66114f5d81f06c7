/*
 * Script commands that jump ahead of play, to another restaurant or to wealth and upgrades that
 * would take long to earn. All but GoTo call NeedRestaurant before they touch the player's data,
 * which they reach through DataMgr. Where a change is announced, that comes after the write, so
 * that listeners find the new value. GoTo leaves one restaurant and loads the next, in a fixed
 * order. FillRestaurant and LoadPlace serve other callers too, who have to see to a restaurant on
 * screen or a place that exists.
 */
#include "playtest/short_cuts.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <fmt/ranges.h>

#include "base/text.h"
#include "core/calendar/adventure_mgr.h"
#include "core/calendar/game_event_mgr.h"
#include "core/data/data_mgr.h"
#include "core/notify/change_notify.h"
#include "core/records/bean_chapter.h"
#include "core/records/bean_player.h"
#include "core/records/endless_mgr.h"
#include "core/summer/summer_event_mgr.h"
#include "core/tables/data_equip.h"
#include "core/tables/data_scenes.h"
#include "floor/kitchen/machine_ctr.h"
#include "floor/map/map_mgr.h"
#include "playtest/commands.h"
#include "playtest/enter.h"
#include "playtest/session.h"
#include "progression/upgrades/upgrade_tasks.h"
#include "shell/startup/load_scene.h"

namespace ladle::playtest {
namespace {

using core::DataMgr;

void NeedRestaurant(Session& session) {
  session.Game();
  if (!floor::MapMgr::Instance()) Fail("no restaurant is on screen");
}

// Counted from 0, except that the city of an event or adventure keeps its negative number: "2-3"
// is {1, 2} and "-6-2" is {-6, 1}.
struct Place {
  int city = 0;
  int scene = 0;
};

// "2-3" is the third restaurant of the second city; "-6-2" the second of city -6, an event's or an
// adventure's, whose number is given as it is.
std::optional<Place> ParsePlace(const std::string& text) {
  const bool isEvent = text.starts_with('-');
  // The minus in front is cut off first, as the same sign parts the two numbers.
  const std::vector<std::string> numbers = base::Split(isEvent ? text.substr(1) : text, '-');
  if (numbers.size() != 2) return std::nullopt;
  const auto city = base::TryParseInt(numbers.front());
  const auto scene = base::TryParseInt(numbers.back());
  if (!city || !scene || *city < 1 || *scene < 1) return std::nullopt;
  const Place place{isEvent ? -*city : *city - 1, *scene - 1};
  if (!DataMgr::dataScenes().GetScene(place.city, place.scene)) return std::nullopt;
  return place;
}

void GoTo(Session& session, const Arguments& arguments) {
  Enter(session);
  const std::optional<Place> place = ParsePlace(arguments.Text(0));
  if (!place) Fail("there is no restaurant {}", arguments.Text(0));

  DataMgr::SaveGame();
  shell::LoadScene::UnLoadSceneAsync(shell::SceneName::Game);
  // The old restaurant has to be gone before the next is loaded, or it could be taken for the new
  // one. This waits 60 seconds of game time at most.
  session.WaitUntil([] { return !floor::MapMgr::Instance(); });
  core::EndlessMgr::BackToNormalCity();
  LoadPlace(place->city, place->scene);
  // By way of the loading screen, which fetches the online pack if that restaurant needs it.
  shell::LoadScene::LoadSceneLoadingHud(shell::SceneName::Game);
  Enter(session);
}

void SetGold(Session& session, const Arguments& arguments) {
  NeedRestaurant(session);
  const std::string amount = arguments.Text(0);
  // The first character has to be a digit, which turns away "-5". The rest is left to Long3.
  if (amount.find_first_of("0123456789") != 0) Fail("{} is no amount", amount);
  DataMgr::SetPlayerGold(core::Long3(amount) * 1);
}

void SetGems(Session& session, const Arguments& arguments) {
  NeedRestaurant(session);
  const std::optional<std::int64_t> gems = base::TryParseInt64(arguments.Text(0));
  if (!gems || *gems < 0) Fail("{} is no amount", arguments.Text(0));
  DataMgr::SetPlayerGems(*gems);
  core::ChangeNotify::OnDataChangeHandle(core::ChangeNotifys::GemChange);
}

void SetBoxes(Session& session, const Arguments& arguments) {
  NeedRestaurant(session);
  const std::optional<int> code = base::TryParseInt(arguments.Text(0));
  const std::optional<int> count = base::TryParseInt(arguments.Text(1));
  if (!code || !count || *count < 0) Fail("boxes takes a box code and a count");
  const auto box = static_cast<core::BoxType>(*code);
  // The code can be any whole number, so it is looked up before it is used as a box.
  if (!DataMgr::dataEquip().GetEquipBox(box) || box == core::BoxType::FreeBox)
    Fail("there is no box {} to hold", *code);
  DataMgr::SetBoxNum(box, *count);
  DataMgr::beanPlayer().Save();
  core::ChangeNotify::OnDataChangeHandle(core::ChangeNotifys::BoxChange);
}

// The event merchant's own currency.
void SetMerchantGems(Session& session, const Arguments& arguments) {
  NeedRestaurant(session);
  const std::optional<std::int64_t> gems = base::TryParseInt64(arguments.Text(0));
  if (!gems || *gems < 0) Fail("{} is no amount", arguments.Text(0));
  DataMgr::SetPlayerMerchantGems(*gems);
}

// As the game holds it, which may be ahead of what is stored: gold, the machines' levels and the upgrades
// bought. Once the game starts again, what it has read back.
void PrintRestaurant(Session& session, const Arguments&) {
  session.WaitUntil([] { return floor::MapMgr::Instance() != nullptr; }, Session::kDefaultPatience);
  // Turns a wait that ran out into a failure, as WaitUntil itself only returns false.
  NeedRestaurant(session);
  const core::BeanChapter& chapter = DataMgr::beanChapter();
  std::vector<int> levels;
  for (const core::MachineAttr& machine : chapter.GetAllMachines()) levels.push_back(machine.lv);
  std::vector<int> upgrades;
  for (const core::UpgradeTaskAttr& task : chapter.getUpgradeTaskAttrs()) upgrades.push_back(task.isUnlock);
  // Prints a line such as "restaurant 1500 3,0,1 1,0": the gold, the machines' levels, then 1 for
  // an upgrade that is unlocked and 0 for one that is not.
  fmt::print("restaurant {} {} {}\n", chapter.GetPlayerGold().ToString(), fmt::join(levels, ","),
             fmt::join(upgrades, ","));
}

void Fill(Session& session, const Arguments&) {
  NeedRestaurant(session);
  FillRestaurant();
  // A purchase may have brought up an offer.
  Enter(session);
}

}  // namespace

void FillRestaurant() {
  const core::Long3 gold = DataMgr::PlayerGold();
  for (const core::UpgradeTaskAttr& task : DataMgr::beanChapter().getUpgradeTaskAttrs()) {
    // Gold is set to the exact price before each purchase, so a player with 10 gold can still buy
    // an upgrade for 500. The player's own gold is put back after the loop.
    DataMgr::SetPlayerGold(progression::UpgradeTaskPrice(task.groupId));
    progression::BuyUpgradeTask(task.groupId);
  }
  DataMgr::SetPlayerGold(gold);

  floor::MapMgr& map = *floor::MapMgr::Instance();
  for (floor::MachineCtr* machine : map.Orders().Machines()) {
    if (!DataMgr::beanChapter().IsMachineMaxLv(machine->groupId())) machine->DebugClickUpgradeMax();
  }
  // Some of the HUD's buttons are earned by unlocking a machine, which the step above leaps over.
  core::ChangeNotify::OnDataChangeHandle(core::ChangeNotifys::UnlockMachine);
  map.UnwrapAll();
}

void LoadPlace(int city, int scene) {
  using core::AdventureMgr;
  using core::GameEventMgr;
  using core::SummerEventMgr;
  // All three flags are cleared first, so that at most one is set afterwards. An ordinary city
  // returns early below, and a flag left over from an event would stay set there.
  GameEventMgr::InEvent.Set(false);
  SummerEventMgr::InSummerEvent.Set(false);
  AdventureMgr::inAdventureEvent() = false;
  if (city >= 0) return DataMgr::LoadEntity(city, scene);

  if (city == AdventureMgr::kRingCity || city == AdventureMgr::kNecklaceCity) {
    const auto track =
        city == AdventureMgr::kRingCity ? core::AdventureTrack::Ring : core::AdventureTrack::Necklace;
    AdventureMgr::SetAdventureIndex(track);
    AdventureMgr::SelectLevelOfScene(track, scene);
    AdventureMgr::inAdventureEvent() = true;
  } else {
    // Any other negative city is an event's. The summer event notes its place here too, and
    // differs only in the flag that it sets.
    GameEventMgr::EventCity.Set(city);
    GameEventMgr::EventScene.Set(scene);
    (city == SummerEventMgr::kCityId ? SummerEventMgr::InSummerEvent : GameEventMgr::InEvent).Set(true);
  }
  // Reads the place back from the game and does not pass city and scene on, so the choice above
  // has to come first.
  DataMgr::LoadEntity(DataMgr::CurrCity(), DataMgr::CurrScene());
}

// LEVEL and AMOUNT are not kinds that the parser checks, so it lets any word through and the
// handlers turn away what they cannot use.
void AddShortCutCommands(Commands& commands) {
  commands.push_back({"goto LEVEL", GoTo});
  commands.push_back({"gold AMOUNT", SetGold});
  commands.push_back({"restaurant", PrintRestaurant});
  commands.push_back({"gems N", SetGems});
  commands.push_back({"merchant-gems AMOUNT", SetMerchantGems});
  commands.push_back({"fill", Fill});
  commands.push_back({"boxes CODE N", SetBoxes});
}

}  // namespace ladle::playtest
