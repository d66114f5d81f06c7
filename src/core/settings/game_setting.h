// The one asset that tunes the game: limits, prices, unlock cities, colours, pictures, names and the word
// filter. A field that the asset leaves out keeps the default given here.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/date_time.h"
#include "core/codes/box_type.h"
#include "core/codes/equip_codes.h"
#include "core/codes/game_language.h"
#include "core/settings/setting_rows.h"
#include "engine/math/color.h"

namespace ladle::core {

class WordFilter;
struct EquipAttr;

struct SettingNumbers {
  int freeAdventureKeyMax = 2;
  int createClubCost = 1000;
  int clubMemberLimit = 10;
  int clubQuitCd = 12;  // hours
  int perfectFoodMult = 6;
  int mythicFoodMult = 12;
  int noobPackEndTime = 3;  // days
  int getMachineMerchantGems = 2;
  int speedRobotLimitCount = 5;
  int adsBoxTime = 3;     // free boxes a day
  int adsBoxCdTime = 10;  // minutes
  int helperInviteRewardCount = 2;
  int helperActivateTime = 300;  // seconds
  int helperCdTime = 900;        // seconds
  int inviteNpcCountMax = 5;
  int specialWorkerActivateTime = 300;  // seconds
  int addPiggyBankGems = 5;
  int piggyBankMin = 400;
  std::vector<int> piggyBankMax = {700, 1300, 1800};
  int petFoodMin = 6;
  int petFoodMax = 15;
  int petBoxFood = 150;
  int summerBoxOxygen = 5;
  int greedGuestOrderNum = 7;
  int goldGuestProfitMult = 10;

  // Cities counted from 1.
  int unlockPet1City = 3;
  int showRingCity = 3;
  int unlockRingCity = 5;
  int showNecklaceCity = 3;
  int unlockNecklaceCity = 10;
  // Cities counted from 0.
  int showHand2City = 3;
  int showPet2City = 3;
  // Rounds of endless mode.
  int unlockHand2City = 30;
  int unlockPet2City = 60;
};

class GameSetting : public SettingNumbers {
 public:
  // Throws base::FormatError for a malformed asset.
  static GameSetting Parse(std::string_view json);

  // Weeks begin on Monday. With no `now`, the game's clock is read.
  static int GetCurrWeekOfNum(base::DateTime now = {});
  static int GetCurrWeekOfEventIndex(int eventCount, base::DateTime now = {});

  bool IsPet1Unlock() const;
  bool IsShowRingButton() const;
  bool IsRingUnlock() const;
  bool IsShowNecklaceButton() const;
  bool IsNecklaceUnlock() const;
  bool IsShowHand2Button() const;
  bool IsShowPet2Button() const;
  bool IsHand2Unlock() const;
  bool IsPet2Unlock() const;

  // The text without the filtered words, whatever their case.
  std::string FilterText(std::string_view text) const;

  // What a look-up does not find is the empty name, or a row of defaults.

  struct FontLook {
    std::string font;
    std::string material;
  };
  std::string GetFont(GameLanguage language) const;
  // An index of -1 means the first.
  FontLook GetFont(GameLanguage language, int materialIndex) const;
  // -1 if that font lacks the material.
  int GetFontMaterialIndex(std::string_view fontName, std::string_view fontMaterial) const;

  // A name that is a sprite's own ("cities/clover") needs no entry in the list.
  std::string GetCitySampleIcon(std::string_view iconName) const;
  std::string GetVaultIcon(std::string_view iconName) const;
  std::string GetEquipIcon(std::string_view iconName) const;
  std::string GetEquipTypeIcon(EquipType equipType) const;
  std::string GetEquipTypeGrayIcon(EquipType equipType) const;
  std::string GetBoxIcon(BoxType box, bool isSmall) const;
  std::string GetEventBoxIcon(int eventIndex, bool isSmall) const;
  const EquipQualitySprites& GetEquipQualitySprites(EquipQuality quality) const;

  const EquipStruct& GetEquipCatStruct(const EquipAttr& attr) const;
  const EquipStruct& GetEquipCatStruct(EquipQuality quality, int qualityLv) const;

  std::vector<CustomFontAsset> fonts;  // the default, Chinese, Japanese, Korean
  engine::Color cResEnough;
  engine::Color cResNotEnough;
  engine::Color cPerfectFood;
  engine::Color cMythicFood;
  std::vector<LevelColorState> progressColorStates;
  std::vector<NamedSprite> citySampleIcons;
  std::vector<NamedSprite> vaultIcons;
  std::vector<NamedSprite> equipIcons;
  std::vector<std::string> sprBoxesSmallIcons;
  std::vector<std::string> sprBoxesBigIcons;
  std::vector<std::string> equipTypeIcons;
  std::vector<std::string> equipTypeGrayIcons;
  std::vector<EquipQualitySprites> equipQualitySprites;
  std::vector<EquipStruct> equipDataStructs;
  std::vector<EventDifficultyData> eventDifficultyDatas;
  std::vector<std::string> playerNames;
  std::vector<std::string> sWords;
  // Each is a web address or the path of an asset.
  std::string privacyPage = "pages/privacy.html";
  std::string termsPage = "pages/terms.html";
  // The customer-support service: where it is, and this game's id there.
  std::string supportDomain = "support.littleladle.local";
  std::string supportAppId = "LITTLELADLE_app_platform_6c1e4d2a9b8f47e3a5d0c2b1e9f8a7d6";

 private:
  // Made at first use, as compiling the words takes a while and few players ever type a name.
  mutable std::shared_ptr<const WordFilter> filter_;
};

// The running game's settings, read at first use. Without the asset they are the defaults.
const GameSetting& Settings();

}  // namespace ladle::core
