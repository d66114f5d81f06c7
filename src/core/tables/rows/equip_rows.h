// Rows of the tables of wearable items, eggs and pets.
// Fields are named as the keys of the table files are.
#pragma once

#include <string>

#include <boost/describe/class.hpp>

#include "core/codes/equip_codes.h"

namespace ladle::core::GameDatas {

// An item. `SkillsId` holds "skill,value" pairs between semicolons, the main skill first.
struct Equip {
  int Group = 0;
  std::string Name;
  EquipType Type{};
  int InitLv = 0;
  EquipQuality Quality{};
  std::string SkillsId;
  std::string MergeNeed;
  std::string IconName;
  std::string SkinName;
  int CanUse = 0;
  std::string NameCn, NameTw, NameFr, NameDe, NameEs, NamePt, NameIt, NameRu, NameJa, NameKo;
};
BOOST_DESCRIBE_STRUCT(Equip, (),
                      (Group, Name, Type, InitLv, Quality, SkillsId, MergeNeed, IconName, SkinName, CanUse,
                       NameCn, NameTw, NameFr, NameDe, NameEs, NamePt, NameIt, NameRu, NameJa, NameKo))

// The exp that an item needs at one level, by quality.
struct EquipUpgrade {
  int Lv = 0;
  int Common = 0;
  int Rare = 0;
  int Epic = 0;
  int Legendary = 0;
  int Ultimate = 0;
  int Mythic = 0;
};
BOOST_DESCRIBE_STRUCT(EquipUpgrade, (), (Lv, Common, Rare, Epic, Legendary, Ultimate, Mythic))

// An item's profit at one level, by quality.
struct EquipProfit {
  int lv = 0;
  int commonProfit = 0;
  int rareProfit = 0;
  int epicProfit = 0;
  int legendaryProfit = 0;
  int ultimateProfit = 0;
  int mythicProfit = 0;
};
BOOST_DESCRIBE_STRUCT(EquipProfit, (),
                      (lv, commonProfit, rareProfit, epicProfit, legendaryProfit, ultimateProfit,
                       mythicProfit))

// The exp that a pet needs at one level, by quality. Level -1 is hatching.
struct PetUpgrade {
  int Lv = 0;
  int Common = 0;
  int Rare = 0;
  int Epic = 0;
  int Legendary = 0;
  int Ultimate = 0;
  int Mythic = 0;
};
BOOST_DESCRIBE_STRUCT(PetUpgrade, (), (Lv, Common, Rare, Epic, Legendary, Ultimate, Mythic))

// A pet's profit at one level, by quality.
struct PetProfit {
  int lv = 0;
  int commonProfit = 0;
  int rareProfit = 0;
  int epicProfit = 0;
  int legendaryProfit = 0;
  int ultimateProfit = 0;
  int mythicProfit = 0;
};
BOOST_DESCRIBE_STRUCT(PetProfit, (),
                      (lv, commonProfit, rareProfit, epicProfit, legendaryProfit, ultimateProfit,
                       mythicProfit))

// The odds of a box, before or after pets are unlocked.
struct EquipBox {
  int Group = 0;
  int unlockPet = 0;
  std::string Name;
  int Num = 0;
  double CommonRate = 0;
  double RareRate = 0;
  double EpicRate = 0;
  double LegendaryRate = 0;
  double UltimateRate = 0;
  double MythicRate = 0;
  double eggCommonRate = 0;
  double eggRareRate = 0;
  double eggEpicRate = 0;
  double eggLegendaryRate = 0;
  double eggUltimateRate = 0;
  double eggMythicRate = 0;
  double petFoodRate = 0;
};
BOOST_DESCRIBE_STRUCT(EquipBox, (),
                      (Group, unlockPet, Name, Num, CommonRate, RareRate, EpicRate, LegendaryRate,
                       UltimateRate, MythicRate, eggCommonRate, eggRareRate, eggEpicRate, eggLegendaryRate,
                       eggUltimateRate, eggMythicRate, petFoodRate))

// One level of the box that ads pay for.
struct FreeBox {
  int Lv = 0;
  int Exp = 0;
  double CommonRate = 0;
  double RareRate = 0;
  double EpicRate = 0;
  double LegendaryRate = 0;
  double UltimateRate = 0;
  double MythicRate = 0;
};
BOOST_DESCRIBE_STRUCT(FreeBox, (),
                      (Lv, Exp, CommonRate, RareRate, EpicRate, LegendaryRate, UltimateRate, MythicRate))

}  // namespace ladle::core::GameDatas
