// The format of the cloud payload: each short key, the preference that it carries and how it is read back.
// Copies made by older builds are out there, so a key never changes its meaning. For this folder only.
#pragma once

#include <string>
#include <string_view>

namespace ladle::core {

enum class CloudRule {
  Strict,        // an integer, or the copy is refused
  Lenient,       // an integer, or this key is skipped
  EmptyIsZero,   // as `Strict`, but an empty value means 0
  Record,        // a record's JSON text, or empty where there is none
  RecordIfAny,   // as `Record`, but an empty value keeps the local one
  MerchantGems,  // a 64-bit integer, which the player record holds too
  FirstStart,    // a date as its ticks
  PiggyLevel,    // as `Strict`, but sent no higher than the last level
  MadeAt,        // when the copy was made, as the ticks of the game's clock; not stored
  EventRewards,  // the line of event rewards, whose weeks each entry says
};

// Whose chapter record a key carries.
enum class CloudChapter { None, Normal, Event, Endless };

struct CloudField {
  std::string_view key;
  CloudRule rule;
  std::string_view pref = {};
  int fallback = 0;
  CloudChapter chapter = CloudChapter::None;
  // Of the week in which the copy was made, and applied only in that week.
  bool isOfItsWeek = false;
  // Of the challenge drawn when the copy was made, and applied only while that one runs.
  bool isOfItsChallenge = false;

  // A chapter's is made from the city and scene that are stored now.
  std::string PrefKey() const;
};

// A chapter comes after the keys that say which one it is. Copies of older builds lack the last two.
inline constexpr CloudField kCloudFields[] = {
    {"a0", CloudRule::Strict, "CurrCity"},
    {"a1", CloudRule::Strict, "CurrScene"},
    {"a2", CloudRule::Strict, "SystemLanguage", 10},
    {"a4", CloudRule::MerchantGems},
    {"a5", CloudRule::FirstStart, "FirstInGame"},
    {"a6", CloudRule::Record, "BeanPlayer"},
    {"a7", CloudRule::Record, "FreeBoxAttr"},
    {"a8", CloudRule::Strict, "InitChooseSex"},
    {"a9", CloudRule::Record, "BeanShop"},
    {"b0", CloudRule::Record, "BeanEquip"},
    {"b1", CloudRule::Record, "EquipRedDot"},
    {"b2", CloudRule::RecordIfAny, "BeanVault"},
    {.key = "c0", .rule = CloudRule::Record, .chapter = CloudChapter::Normal},
    {"c1", CloudRule::Record, "BeanPass"},
    {"c2", CloudRule::Record, "PassBuyState"},
    {"c3", CloudRule::Lenient, "JoinClubFlag", -1},
    {"c4", CloudRule::Lenient, "JoinClubLv", 1},
    {.key = "c5",
     .rule = CloudRule::Record,
     .pref = "BeanChallengeTask",
     .isOfItsWeek = true,
     .isOfItsChallenge = true},
    {"d0", CloudRule::Strict, "BtAdBoost"},
    {"d1", CloudRule::Strict, "BtRenovate"},
    {"d2", CloudRule::Strict, "BtVault"},
    {"d3", CloudRule::Strict, "BtSkill"},
    {"d4", CloudRule::Strict, "BtEquip"},
    {"d5", CloudRule::Strict, "BtSignIn"},
    {.key = "e0", .rule = CloudRule::Record, .chapter = CloudChapter::Event, .isOfItsWeek = true},
    {.key = "e1", .rule = CloudRule::Record, .pref = "BeanEventTask", .isOfItsWeek = true},
    {"e2", CloudRule::Record, "BeanEventBadges"},
    {.key = "e3", .rule = CloudRule::Strict, .pref = "EventState", .isOfItsWeek = true},
    {"e5", CloudRule::Strict, "HaveEvent0BoxNum"},
    {"e6", CloudRule::Strict, "GuideGameEvent"},
    {"e7", CloudRule::Strict, "GuideMerchantEvent"},
    {"e8", CloudRule::Strict, "HaveEvent1BoxNum"},
    {"e9", CloudRule::Strict, "HaveEvent2BoxNum"},
    {"f0", CloudRule::Strict, "PlayerFurnitureTicket", 10},
    {"f1", CloudRule::Lenient, "HaveEvent3BoxNum"},
    {"f2", CloudRule::Lenient, "HaveGuildBoxNum"},
    {"f3", CloudRule::Lenient, "AdventureRingLevel"},
    {"f4", CloudRule::Lenient, "SelectRingLevel"},
    {"f5", CloudRule::Lenient, "AdventureNecklaceLevel"},
    {"f6", CloudRule::Lenient, "SelectNecklaceLevel"},
    {"f7", CloudRule::Lenient, "AdventureGoldKeyNum"},
    {"f8", CloudRule::Lenient, "Adventure1FreeKeyNum", 5},
    {"f9", CloudRule::Lenient, "Adventure2FreeKeyNum", 5},
    {"g0", CloudRule::Strict, "UpgradeTaskGuide"},
    {"g1", CloudRule::Strict, "GuideRenovate"},
    {"g2", CloudRule::Strict, "GuideGoRenovate"},
    {"g3", CloudRule::Strict, "GuideAdBoost"},
    {"g4", CloudRule::Strict, "GuideVault"},
    {"g5", CloudRule::Strict, "GuideSkill"},
    {"g6", CloudRule::Strict, "GuideOpenBox", -1},
    {"g7", CloudRule::Strict, "GuideEquip"},
    {"g8", CloudRule::Strict, "GuideEquipUpgrade", -1},
    {"g9", CloudRule::Strict, "GuideSignIn"},
    {"h0", CloudRule::RecordIfAny, "HomeRegionAttr"},
    {"h1", CloudRule::RecordIfAny, "HomeAdornAttr"},
    {"h2", CloudRule::RecordIfAny, "AdornState"},
    {"s0", CloudRule::PiggyLevel, "PiggyLv"},
    {"s1", CloudRule::Lenient, "IsPurchaseUser"},
    {"i0", CloudRule::EmptyIsZero, "HaveSummerBoxNum"},
    {"i1", CloudRule::EmptyIsZero, "SummerBaitNormalNum"},
    {"i2", CloudRule::EmptyIsZero, "SummerBaitPremiumNum"},
    {"i3", CloudRule::EmptyIsZero, "SummerOxygenNum"},
    {"i4", CloudRule::EmptyIsZero, "SummerDivingMeter"},
    {"i5", CloudRule::EmptyIsZero, "SummerEventLastIndex"},
    {"i6", CloudRule::EmptyIsZero, "SummerEventState"},
    {"i7", CloudRule::Record, "SummerDailyTask"},
    {"i8", CloudRule::Record, "SummerWeeklyTask"},
    {"j0", CloudRule::Record, "SummerPassBuyState"},
    {"j1", CloudRule::Record, "SummerPassAttr"},
    {"m0", CloudRule::Strict, "EndlessCity"},
    {"m1", CloudRule::Strict, "EndlessScene"},
    {"m2", CloudRule::Strict, "EndlessCount", 1},
    {.key = "m3", .rule = CloudRule::Record, .chapter = CloudChapter::Endless},
    {"m4", CloudRule::Lenient, "GuideEndlessRenovate"},
    {"m5", CloudRule::Lenient, "EndlessStart"},
    {"p0", CloudRule::Lenient, "GuidePet1Unlock"},
    {"w0", CloudRule::MadeAt},
    {"w1", CloudRule::EventRewards, "BeanEventRewards"},
};

}  // namespace ladle::core
