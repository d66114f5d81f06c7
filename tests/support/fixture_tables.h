// A small world for tests: every table that a game needs, with numbers that are easy to reckon with.
//
// Ten cities, the first with four restaurants and the others with two; the events' cities -1 to -7. Every
// restaurant has the same two machines, five upgrades and three desks.
#pragma once

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "base/gzip.h"
#include "base/json.h"
#include "base/text.h"

namespace ladle::test {

// The file of a table given as lines of words, the first line naming the columns. A "/" ends a line too
// when it stands alone, and "-" leaves a field out.
inline std::string TableFile(std::string_view grid) {
  // Stays empty until the first line that has words, so the line break that opens a raw string is
  // skipped and the header may start on the next line.
  std::vector<std::string> columns;
  base::Json rows = base::Json::Array();
  // The slash needs a space on both sides to end a line. Commas and semicolons mean nothing here,
  // so "1,0;2,5" stays one word, and no value can contain a space.
  for (const std::string& line : base::Split(base::ReplaceAll(grid, " / ", "\n"), '\n')) {
    std::vector<std::string> words;
    std::istringstream stream(line);
    for (std::string word; stream >> word;) words.push_back(word);
    if (columns.empty()) {
      columns = words;
    } else if (!words.empty()) {
      base::Json row = base::Json::Object();
      for (std::size_t i = 0; i < words.size(); ++i) {
        // Values are stored as text, numbers included. A row with more words than there are
        // columns makes at() throw, while a shorter one just lacks its last fields.
        if (words[i] != "-") row.Set(columns.at(i), words[i]);
      }
      rows.Add(std::move(row));
    }
  }
  return base::Gzip(rows.ToString());
}

// Files by their table's path, such as "City/City".
using TableFiles = std::map<std::string, std::string>;

inline void AddFixtureRestaurants(TableFiles& files) {
  // These four files are built once and shared by all the restaurants, so a change here reaches
  // every one of them. MaxLv in Machine has to agree with the last FoodLv of the same group in
  // Food: 3 for group 0 and 2 for group 1. UpgradeMachineGroup likewise names one of these two
  // groups.
  const std::map<std::string, std::string> chapter = {
      {"Food", TableFile(R"(
        Group FoodLv UpgradeCost SellCost MachineBonusNum StarLv StarColor NeedNum LevelProgress LevelProgressMax
        0     0      5           1        1               0      0         1       0             2
        0     1      10          2        0               0      0         1       1             2
        0     2      20          4        1               1      0         3       0             2
        0     3      40          8        0               3      2         3       1             2
        1     0      2a          100      1               0      0         1       0             2
        1     1      4a          1.5a     0               0      0         1       1             2
        1     2      8a          3a       0               1      0         1       0             2)")},
      {"Machine", TableFile(R"(
        Group MaxLv StarMax MakeTime UnlockNeed FoodIconName SelectIconName Name NameCn NameTw NameFr
        0     3     2       2        -1         soup         soup_big       Soup 汤     湯     Soupe
        1     2     1       4        0          pie          pie_big        Pie  派     派     Tarte)")},
      {"UpgradeTask", TableFile(R"(
        Group UpgradeCost UpgradeType UpgreadeNum UpgradeMachineGroup DesName DesNameCn
        0     100         0           1           0                   Table   桌子
        1     200         4           0.25        0                   Shoes   鞋子
        2     300         9           0.5         0                   Skates  冰鞋
        3     400         7           0.75        0                   Apron   围裙
        4     1a          3           2           1                   Recipe  食谱)")},
      {"Desk", TableFile("Group InitUnlock Type / 0 1 0 / 1 0 0 / 2 0 1")},
  };
  std::string cities = "Group Unlock CityName CityNameFr\n";
  std::string scenes =
      "CityGroup Group Unlock SceneName InitCoins RenovateCost coeDifficult InitWaiterSpeed InitChefSpeed "
      "InitGuestSpeed InitCarSpeed\n";
  for (int city = -7; city < 10; ++city) {
    cities += fmt::format("{0} 1 City{0} Ville{0}\n", city);
    // City 0 has four restaurants, city -7 has three and the rest have two. For city 0 and scene 3
    // the row begins "0 3 1 Scene0_3 100 1.5a", and the chapter's files go under
    // "DataChapter_0_3/".
    for (int scene = 0; scene < (city == 0 ? 4 : city == -7 ? 3 : 2); ++scene) {
      scenes += fmt::format("{0} {1} 1 Scene{0}_{1} 100 1.5a 2 2 2 2 4\n", city, scene);
      for (const auto& [name, file] : chapter)
        files[fmt::format("DataChapter_{}_{}/{}", city, scene, name)] = file;
    }
  }
  files["City/City"] = TableFile(cities);
  files["Scenes/Scenes"] = TableFile(scenes);
}

inline void AddFixtureEconomy(TableFiles& files) {
  // Every vault skill is worth 0, 2 and 3 at its levels.
  std::string vault = "Group Name MaxLv\n";
  std::string skills = "Group Level Cost SkillValue\n";
  for (int group = 0; group < 12; ++group) {
    vault += fmt::format("{0} k_vault{0} 2\n", group);
    // One call adds three rows, for levels 0, 1 and 2. Level 2 is the MaxLv given above, and its
    // cost is 0.
    skills += fmt::format("{0} 0 10 0 / {0} 1 20 2 / {0} 2 0 3\n", group);
  }
  files["Vault/Vault"] = TableFile(vault);
  files["Vault/VaultSkill"] = TableFile(skills);
  files["GameGlobalData/GameGlobalData"] = TableFile(
      "BaseAdBoostMult BaseAdBoostTime OffLineTime SkillDishTime SkillDishCD OrderTime / 2 5 120 3 10 2");
  files["Pass/Pass"] = TableFile("cityId lv needStar / 0 1 2 / 0 2 3 / 1 1 4");
  files["Advert/Advert"] =
      TableFile("Group TimeInterval FirstTime EnterTime LeftTime RewardRatio / 0 60 30 10 20 5");
  files["Advert/AdsDailyReward"] = TableFile("index needNum rewardType rewardVal / 0 2 1 5 / 1 5 1 10");
  files["Advert/AdsWeeklyReward"] = TableFile("index needNum rewardType rewardVal / 0 30 1 50");
  files["Guild/Guild"] = TableFile("lv needExp rewardType rewardValue / 0 100 1 5 / 1 200 13 1.5 / 2 0 13 3");
  // Short rows are meant to be short: "17 daily1 0.99 2" fills the columns up to Reuse and has
  // neither ProfitBoostTime nor GemsNum, and the boosts have no GemsNum.
  files["Shop/Shop"] = TableFile(R"(
    Group Name    Billing Reuse ProfitBoostTime GemsNum
    0     100gems 1.99    1     0               100
    6     double  4.99    0
    17    daily1  0.99    2
    18    daily2  1.99    2
    19    daily3  2.99    2
    101   boost2  0       1     30
    102   boost5  0       1     10)");
  files["SignIn/SignIn"] = TableFile("Group RewardType RewardValue / 1 1 5 / 2 1 10");
  files["Home/HomeRegion"] = TableFile("id unlockCost / 0 0 / 1 50");
  files["Home/HomeAdorn"] = TableFile("group id region starCost / 0 0 0 10 / 0 1 0 20 / 1 0 1 30");
  files["Worker/Worker"] = TableFile("lv skillsId addWorkerNum / 0 2,10 1 / 1 3,20 0 / 2 2,15 1");
}

// Every other kind of box holds one Common item, before and after the first pet.
inline std::string OneItemBoxes() {
  std::string rows;
  // Each row begins with its separator, so the result can only follow a table that already has its
  // header. Box 104 gives "104 0 1 100 0" and "104 1 1 100 0".
  for (int box = 104; box <= 112; ++box) rows += fmt::format(" / {0} 0 1 100 0 / {0} 1 1 100 0", box);
  return rows;
}

inline void AddFixtureEquipment(TableFiles& files) {
  // Cap and Egg have "-" for SkillsId, so their rows lack the field altogether instead of holding
  // an empty one.
  files["Equip/Equip"] = TableFile(R"(
    Group Name   Type InitLv Quality CanUse SkillsId
    0     Cap    0    0      0       0      -
    1     Toque  0    0      1       1      1,0;11,10;10,20
    2     Smock  1    0      0       1      1,0;2,5
    3     Whisk  2    -1     2       1      3,7;1,50;11,95
    4     Ring   5    0      2       1      1,0
    1000  Egg    3    -1     0       1      -
    2000  Puppy  4    0      0       1      1,0;18,5)");
  // What each level needs by quality: a Rare item at level 1 needs 40. The last level, 3, needs 0.
  // There is no line break at the end, because the pets' table adds a row straight after it.
  const std::string exp = "Lv Common Rare Epic / 0 10 20 30 / 1 20 40 60 / 2 30 60 90 / 3 0 0 0";
  const std::string profit =
      "lv commonProfit rareProfit epicProfit / 0 1 2 3 / 1 4 5 6 / 2 7 8 9 / 3 10 11 12";
  files["Equip/EquipUpgrade"] = TableFile(exp);
  // Only the pets' table has a row for level -1, and it comes last, so rows cannot be found by
  // counting from the top.
  files["Equip/PetUpgrade"] = TableFile(exp + " / -1 50 100 150");
  files["Equip/EquipProfit"] = files["Equip/PetProfit"] = TableFile(profit);
  // Box 103 holds two items in both rows. With unlockPet at 1, a tenth of the rate moves from
  // Common items to Common eggs, 90 and 10, so the rates still add up to 100.
  files["Equip/EquipBox"] = TableFile(
      "Group unlockPet Num CommonRate eggCommonRate / 103 0 2 100 0 / 103 1 2 90 10" + OneItemBoxes());
  files["FreeBox/FreeBox"] = TableFile("Lv Exp CommonRate RareRate / 0 2 100 0 / 1 1 80 20");
}

inline void AddFixtureEvents(TableFiles& files) {
  // The rows without a header, opening with a separator so that they can be joined to one. The
  // three tasks ask for 2, 3 and 10, which tells them apart by their targets.
  const std::string tasks = " / 0 -1 2 1 5 / 1 0 3 1 5 / 2 1 10 1 5";
  files["Task/DailyTask"] = files["Task/WeeklyTask"] = files["ChallengeTask/ChallengeTask"] =
      TableFile("Group TaskType TaskValue RewardType RewardValue" + tasks);
  // The same targets as above, but the reward is a single field, "22,5", where the other tables
  // use two columns.
  files["SummerEvent/SummerTaskDaily"] = files["SummerEvent/SummerTaskWeek"] =
      TableFile("groupId taskType taskValue reward / 0 -1 2 22,5 / 1 0 3 22,5 / 2 1 10 22,5");
  // Indexes 0 to 3 lead to cities -1 to -4, but index 4 leads to -7, so a city cannot be worked
  // out from its index.
  files["GameEvent/GameEvent"] = TableFile("index cityId / 0 -1 / 1 -2 / 2 -3 / 3 -4 / 4 -7");
  files["GameEvent/LittleEvent"] = TableFile("index eventName / 0 challenge");
  // The bound matches the five rows of GameEvent above; an event added there needs its own
  // EventTask file from here.
  for (int event = 0; event < 5; ++event) {
    // The two tasks differ in TargetId, 0 and 1, and in their medals, 1 and 3, so an event can
    // give 4 medals in all.
    files[fmt::format("EventTask_{}/EventTask", event)] = TableFile(
        "Group TaskType TargetId TaskValue RewardType RewardValue RewardMedal / 0 0 0 2 1 5 1 / 1 0 1 2 1 5 "
        "3");
  }
  files["EventMerchant/EventMerchant"] =
      TableFile("Group ItemType ItemNumMin ItemNumMax PriceRate RedeemRate / 0 1 1 3 1 10");
  // Type 0 has two levels and type 1 has one. In each row commonRate and rareRate add up to 100.
  files["AdventureEvent/AdventureEvent"] = TableFile(R"(
    eventType lv sceneId diffCoeff rewardNum challengeTime commonRate rareRate
    0         0  0       1.5       1         300           100        0
    0         1  1       3         2         300           80         20
    1         0  0       2         1         300           0          100)");
  files["SummerEvent/DiveEvent"] = TableFile("id targetDistance reward / 0 10 1,5;21,2 / 1 20 1,10");
  files["SummerEvent/Fish"] = TableFile("id fishName normalRate advancedRate reward / 0 Sprat 1 1 1,5");
  files["SummerEvent/SummerPass"] = TableFile(
      "lv needExp freeRewardType freeRewardValue silverRewardType silverRewardValue goldRewardType "
      "goldRewardValue / 1 10 1 5 1 10 1 20 / 2 20 21 5 1 10 1 20");
}

inline const TableFiles& FixtureTables() {
  // Built on the first call and then shared by the whole run, so it is const: a test that wants
  // other tables changes a copy. The four steps fill different paths, so their order does not
  // matter.
  static const TableFiles kFiles = [] {
    TableFiles files;
    AddFixtureRestaurants(files);
    AddFixtureEconomy(files);
    AddFixtureEquipment(files);
    AddFixtureEvents(files);
    return files;
  }();
  return kFiles;
}

}  // namespace ladle::test
