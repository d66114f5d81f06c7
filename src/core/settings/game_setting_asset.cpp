// Reads the settings asset.
#include "base/json_mapping.h"
#include "core/settings/game_setting.h"
#include "core/utils/text_utils.h"
#include "engine/runtime/assets.h"
#include "engine/runtime/service.h"

namespace ladle::engine {

// It sits in the namespace of Color so that argument-dependent lookup can find it when the mapping
// below reaches a colour member, such as cQuality or cColor.
static void ReadJson(const base::Json& json, Color& color) {
  const auto parsed = Color::Parse(json.AsString());
  // Nothing in GameSetting::Parse catches this, so one bad colour stops the whole asset from
  // loading instead of leaving a default in its place.
  if (!parsed) throw base::FormatError("\"" + json.AsString() + "\" is not a colour");
  color = *parsed;
}

}  // namespace ladle::engine

namespace ladle::core {

// The mapping works from these lists, so a new member has to be added to its list to be read.
// playerNames and sWords are left out of GameSetting's list because Parse fills them itself from
// keys with other names.
BOOST_DESCRIBE_STRUCT(CustomFontAsset, (), (name, font, fontMaterials))
BOOST_DESCRIBE_STRUCT(NamedSprite, (), (name, sprite))
BOOST_DESCRIBE_STRUCT(EquipStruct, (),
                      (name, quality, qualityLv, maxLv, tierUpCost, equipExp, blueprintExp, profitPlusCoeff,
                       eggExp, petProfitBase, petProfitPlusCoeff, eggMergeQualityNum, petMergeQualityNum))
BOOST_DESCRIBE_STRUCT(EquipQualitySprites, (),
                      (name, qualityKey, cQuality, equipBg, equipTopLeftBg, equipTitleBg,
                       equipBluePrintLineQualityBig, equipBluePrintLineQualitySmall, equipZbBg))
BOOST_DESCRIBE_STRUCT(LevelColorState, (), (name, spxStar, spxProgress, spxFlyStar, cColor))
BOOST_DESCRIBE_STRUCT(EventDifficultyData, (), (name, difficulty, key, diffCoefficient, rewardCoefficient))
BOOST_DESCRIBE_STRUCT(SettingNumbers, (),
                      (freeAdventureKeyMax, createClubCost, clubMemberLimit, clubQuitCd, perfectFoodMult,
                       mythicFoodMult, noobPackEndTime, getMachineMerchantGems, speedRobotLimitCount,
                       adsBoxTime, adsBoxCdTime, helperInviteRewardCount, helperActivateTime, helperCdTime,
                       inviteNpcCountMax, specialWorkerActivateTime, addPiggyBankGems, piggyBankMin,
                       piggyBankMax, petFoodMin, petFoodMax, petBoxFood, summerBoxOxygen, greedGuestOrderNum,
                       goldGuestProfitMult, unlockPet1City, showRingCity, unlockRingCity, showNecklaceCity,
                       unlockNecklaceCity, showHand2City, showPet2City, unlockHand2City, unlockPet2City))
BOOST_DESCRIBE_STRUCT(GameSetting, (SettingNumbers),
                      (fonts, cResEnough, cResNotEnough, cPerfectFood, cMythicFood, progressColorStates,
                       citySampleIcons, vaultIcons, equipIcons, sprBoxesSmallIcons, sprBoxesBigIcons,
                       equipTypeIcons, equipTypeGrayIcons, equipQualitySprites, equipDataStructs,
                       eventDifficultyDatas, privacyPage, termsPage, supportDomain, supportAppId))

namespace {

struct SettingsAsset {
  // When the read yields nothing, Parse gets an empty object, so neither of its checks for a word
  // list passes.
  GameSetting setting =
      GameSetting::Parse(engine::Assets().Read("GameAsset/GameSetting.json").value_or("{}"));
};

}  // namespace

// Maps the described members first, because that step produces the whole object, and then puts the
// two word lists into it. Each list arrives as one string and has its own splitter.
GameSetting GameSetting::Parse(std::string_view json) {
  const base::Json asset = base::Json::Parse(json);
  auto setting = base::FromJsonValue<GameSetting>(asset);
  if (asset.Has("textAssetNames")) setting.playerNames = Utils::SplitTxt(asset["textAssetNames"].AsString());
  if (asset.Has("textAssetSWords")) setting.sWords = Utils::SplitTxt2(asset["textAssetSWords"].AsString());
  return setting;
}

// Hands out a reference into the service object, so callers read the settings without copying the
// lists.
const GameSetting& Settings() { return engine::Service<SettingsAsset>().setting; }

}  // namespace ladle::core
