#include "playtest/window_setups.h"

#include <algorithm>
#include <vector>

#include <fmt/format.h>

namespace ladle::playtest {
namespace {

// A hat, clothing with a blueprint, a worn hand, an egg ready to hatch and pets, where pets are open.
const std::string kEquipment = R"(set int BtEquip 1
set int GuideEquip 2
set int GuidePet1Unlock 1
set text BeanEquip [{"id":0,"lv":0,"quality":0,"qualityLv":0,"type":0,"exp":0,"totalExp":0,"isEquip":1,"isShowRedDot":0},{"id":1,"lv":0,"quality":0,"qualityLv":0,"type":0,"exp":0,"totalExp":0,"isEquip":0,"isShowRedDot":0},{"id":312,"lv":-1,"quality":3,"qualityLv":0,"type":1,"exp":0,"totalExp":0,"isEquip":0,"isShowRedDot":0},{"id":21,"lv":0,"quality":0,"qualityLv":0,"type":2,"exp":0,"totalExp":0,"isEquip":1,"isShowRedDot":0},{"id":1001,"lv":0,"quality":1,"qualityLv":0,"type":3,"exp":999,"totalExp":0,"isEquip":0,"isShowRedDot":0},{"id":2005,"lv":4,"quality":1,"qualityLv":0,"type":4,"exp":3,"totalExp":60,"isEquip":1,"isShowRedDot":0}]
goto 3-1)";

// The shape of a restaurant's stored record, and what a player there has done.
struct Restaurant {
  std::string_view id;  // the chapter, "0_3"
  int machines;
  int level;  // of every machine
  int tasks;
  int tasksBought;  // the first so many
  int desks;        // of which the first two are set
};

// `set` of its stored record. What it lacks takes its default.
std::string Stored(const Restaurant& restaurant) {
  const auto rows = [](int count, auto row) {
    std::vector<std::string> out;
    out.reserve(static_cast<std::size_t>(count));
    for (int group = 0; group < count; ++group) out.push_back(row(group));
    return fmt::format("{}", fmt::join(out, ","));
  };
  const auto row = [](int group, int value, std::string_view field) {
    return fmt::format(R"({{"groupId":{},"{}":{}}})", group, field, value);
  };
  return fmt::format(
      R"(set text BeanChapter{} {{"{}":{{"sceneOpen":true,"machineAttrs":[{}],"upgradeTaskAttrs":[{}],"deskAttrs":[{}]}}}})",
      restaurant.id, restaurant.id,
      rows(restaurant.machines, [&](int group) { return row(group, restaurant.level, "lv"); }),
      rows(restaurant.tasks,
           [&](int group) { return row(group, group < restaurant.tasksBought, "isUnlock"); }),
      rows(restaurant.desks, [&](int group) { return row(group, group < 2, "isUnlock"); }));
}

// The weekly event opens on Saturday; the challenge runs midweek; the summer event in February.
// The starter and no-ads packs bought; the list is left open for more.
const std::string kBought =
    R"(set text BeanShop [{"purchaseId":10,"isBuy":true},{"purchaseId":13,"isBuy":true})";
// The daily packs on sale till midnight.
const std::string kDailyDeal =
    R"(set text BeanPlayer {"dailyDealTime":"01/05/2027 00:00:00","buyDailyDealState":1})";

constexpr char kSaturday[] = "2027-01-09T10:00:00";
constexpr char kWednesday[] = "2027-01-06T12:00:00";
constexpr char kSummer[] = "2027-02-03T12:00:00";

const std::vector<WindowSetup>& Setups() {
  static const std::vector<WindowSetup> setups = {
      {.window = "ActiveSkillWindow", .script = "set int BtSkill 1\ngoto 1-5"},
      {.window = "AdsFreeRewardWindow", .script = "set int BtAdsReward 1\ngoto 1-2", .region = "BR"},
      {.window = "AdventureEndWindow", .script = "goto -5-1\nfill"},
      {.window = "AdventureWindow", .script = "goto 5-1"},
      {.window = "BigEventOfferPackageWindow",
       .script = "goto -1-1\nset int BuyEventOfferState 1",
       .now = kSaturday},
      {.window = "BigMapNewWindow", .script = "goto 1-2"},
      // An ad's double profit, running for an hour.
      {.window = "BoostProfitStateWindow",
       .script = R"(set text BeanPlayer {"adsBoostTimeLeft":"01/04/2027 13:00:00"}
goto 1-2)"},
      {.window = "BoxHelpWindow", .script = "set int GuideOpenBox 2\ngoto 1-2\nboxes 104 1"},
      {.window = "ChallengeEventWindow", .script = "goto 2-1", .now = kWednesday},
      {.window = "DebugWindow", .debug = true},
      {.window = "DailyPackageWindow", .script = kDailyDeal + "\ngoto 2-1"},
      {.window = "AdvancedPackageWindow", .script = kBought + "]\ngoto 1-4"},
      {.window = "SupremePackageWindow", .script = kBought + R"(,{"purchaseId":11,"isBuy":true}]
goto 1-4)"},
      {.window = "EggHelpWindow", .script = kEquipment},
      {.window = "EquipInfoWindow", .script = kEquipment},
      {.window = "EquipListInfoWindow", .script = kEquipment},
      {.window = "EquipLockTipWindow", .script = kEquipment},
      {.window = "EquipPreInfoWindow", .script = kEquipment},
      {.window = "EquipWindow", .script = kEquipment},
      {.window = "EventBundlesWindow", .unreached = "its button on the HUD stays hidden in every mode"},
      {.window = "EventOfferPackageWindow", .script = "goto -1-1", .now = kSaturday},
      {.window = "FurTicketPackageWindow", .script = "set int GuideHome 3\nset int BtHome 1\ngoto 1-5"},
      {.window = "FreeBoxHelpWindow", .script = "set int GuideOpenBox 2\ngoto 1-2"},
      {.window = "FreeBoxWindow", .script = "set int GuideOpenBox 2\ngoto 1-2"},
      {.window = "FreeGreenGemWindow", .script = "goto 1-5"},
      {.window = "GameEventWindow", .script = "goto 2-1", .now = kSaturday},
      {.window = "GetEquipWindow", .script = "goto 1-5\nmerchant-gems 500"},
      // It greets the next start, once, with the club that the player was in when the game last ended; a
      // short cut's entering would confirm it at once.
      {.window = "GuildBeKickWindow",
       .script = "goto 4-1\nset text SaveClubId 100001\nrestart",
       .clubs = ClubService::Removed},
      {.window = "GuildErrorWindow", .script = "allow-errors\ngoto 4-1", .clubs = ClubService::Silent},
      {.window = "GuildLockWindow", .script = "goto 2-1", .clubs = ClubService::Open},
      {.window = "GuildNetErrorWindow", .script = "goto 4-1", .clubs = ClubService::Open, .offline = true},
      {.window = "GuildRewardsWindow", .script = "goto 4-1", .clubs = ClubService::Member},
      {.window = "GuildWindow", .script = "goto 4-1", .clubs = ClubService::Open},
      // It stands while a club request is out, which at a service that never answers is until the game gives
      // up: here the founding of a club, named and paid for.
      {.window = "WaittingWindow",
       .script = "allow-errors\ngoto 4-1\ngems 5000\nwait 1\ntap btGuild\nwait 1\ntap btCreateClub\nwait 1\n"
                 "tap ifClubName\ntype Ladle",
       .clubs = ClubService::Stalled,
       .about = "create"},
      {.window = "HatchEggWindow", .script = kEquipment, .about = "equip pet"},
      {.window = "HelperWindow", .script = "set int BtHelper 1\ngoto 1-5"},
      {.window = "InitChooseSexWindow", .script = "until visible btAgree"},
      {.window = "InviteRewardWindow",
       .script = "set int GuideHelper 1\ngoto 1-5\nfill\nfocus off\nclock +3600\nfocus on"},
      {.window = "LnvestorWindow", .script = "goto 2-3\nfill\nuntil visible btInvestorGift"},
      {.window = "MerchantWindow", .script = "goto 1-5"},
      {.window = "ChooseSaveWindow", .script = R"(goto 1-2
answer OnSyncCallback 0|{"a0":"0","a1":"1","a6":"{}","c0":"{}"})"},
      // Its button stays hidden: it pops up as the upgrade task of 1-4 that unlocks the daily deal is bought,
      // with the four packs bought, and a save loaded with the deal due finds it handled.
      {.window = "DailyOfferWindow",
       .script = kBought + R"(,{"purchaseId":11,"isBuy":true},{"purchaseId":12,"isBuy":true}]
set int BtUpgrade 1
set int GuideUpgradeTask 1
)" + Stored({.id = "0_3", .machines = 4, .level = 10, .tasks = 23, .tasksBought = 10, .desks = 8}) +
                 "\ngoto 1-4\ngold 999aa",
       .about = "upgrade"},
      {.window = "DownloadWindow", .script = "fault IsLoadAsset fail\ngoto 2-1", .now = kSaturday},
      // Every restaurant finished: the tip greets the player once, and the short cut has already shown it.
      {.window = "EndlessTipsWindow", .script = "goto 11-7\nfill\nset int GuideEndlessRenovate 0\nrestart"},
      // The event's first task is its first machine at level 10, one level away, in this week's event
      // already begun; the upgrade tasks' lesson is learnt.
      {.window = "EventTaskRewardWindow",
       .script =
           "set int EventState 1\nset int EventLastIndex 210\nset int EventCity -1\nset int EventScene 0\n"
           "set int UpgradeTaskGuide 1\nset int GuideUpgradeTask 1\n" +
           Stored({.id = "-1_0", .machines = 6, .level = 9, .tasks = 37, .desks = 11}) +
           "\ngoto -1-1\ngold 999aa",
       .now = kSaturday,
       .about = "machine upgrade"},
      {.window = "SummerEventFinishWindow",
       .script = "set int GuideOpenBox 2\ngoto -7-3\nfill",
       .now = kSummer},
      {.window = "NewCityWindow", .script = "set int GuideRenovate 1\nset int BtRenovate 1\ngoto 1-7\nfill"},
      {.window = "NoadsPackageWindow", .script = "goto 1-2"},
      {.window = "NoticeWindow", .script = "goto 1-2\nset text gameVersion 1.05\nrestart"},
      {.window = "OfflineEarningWindow", .script = "goto 1-2\nfill\nfocus off\nclock +3600\nfocus on"},
      {.window = "OpenAllBoxWindow", .script = "set int GuideOpenBox 2\ngoto 1-2\nboxes 103 10"},
      {.window = "OpenBoxWindow", .script = "set int GuideOpenBox 2\ngoto 1-2\nboxes 103 1"},
      {.window = "PassWindow", .script = "goto 1-4"},
      {.window = "PiggyBankHelpWindow", .script = "goto 1-4"},
      {.window = "PiggyBankWindow",
       .script = "set int PiggyBankState 1\nset int PiggyBankHasNum 700\ngoto 1-4"},
      {.window = "PurchaseSuccWindow", .script = "goto 1-4"},
      {.window = "QuitAdventureWindow", .script = "goto -5-1"},
      {.window = "RepairPurchaseWindow",
       .script = "goto 1-4\nanswer OnPayRepairList bq_orvi012306001.100gems.199"},
      {.window = "SelectDishWindow", .script = "set int BtSkill 1\ngoto 1-5"},
      {.window = "ShopOpenWindow", .script = "until visible btAgree"},
      {.window = "ShopWindow", .script = "goto 1-2"},
      {.window = "SignInWindow", .script = "goto 1-5"},
      // The robot comes only where more than five work, some time after the investor has left.
      {.window = "SpeedUpWindow", .script = "goto 2-6\nfill\nuntil visible btRobotOffer 200"},
      {.window = "StarterPackageWindow", .script = "goto 1-4"},
      {.window = "SummerDiveWindow", .script = "goto -7-1", .now = kSummer},
      // What the pass held unclaimed when a summer ended waits for the next summer.
      {.window = "SummerEndPassRewardWindow",
       .script = "goto -7-1\nreward 22 500\nclock +3600\nenter\nrestart\nclock +3023940\nrestart",
       .now = "2027-02-07T23:00:00"},
      {.window = "SummerEventWindow", .script = "goto 1-4", .now = kSummer},
      {.window = "SummerPassWindow", .script = "goto -7-1", .now = kSummer},
      {.window = "SummerTaskWindow", .script = "goto -7-1", .now = kSummer},
      {.window = "TaskWindow", .script = "goto 1-5"},
      {.window = "UnlockPetTipWindow", .script = "goto 3-1\nset int GuidePet1Unlock 0\nrestart"},
      {.window = "UpgradeTaskWindow", .script = "goto 1-2\nfill"},
      {.window = "VaultInfoWindow", .script = "set int BtVault 1\ngoto 1-5"},
      {.window = "VaultWindow", .script = "set int BtVault 1\ngoto 1-5"},
  };
  return setups;
}

}  // namespace

const WindowSetup& SetupFor(std::string_view window) {
  static const WindowSetup none;
  const auto& setups = Setups();
  const auto setup = std::ranges::find(setups, window, &WindowSetup::window);
  return setup == setups.end() ? none : *setup;
}

}  // namespace ladle::playtest
