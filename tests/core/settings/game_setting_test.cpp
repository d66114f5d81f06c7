/*
 * Parses small JSON settings and checks the lookups built on them, above all what they answer for
 * names, indexes and qualities that the JSON lacks. Parse and FilterText are used without a
 * running game; the tests that read the current city, the week index or the language start a
 * TestGame first. The last test swaps the language under a listener to see in which order texts
 * and signal change.
 */
#include "core/settings/game_setting.h"

#include <gmock/gmock.h>

#include "core/records/equip_attr.h"
#include "core/texts/language_mgr.h"
#include "support/log_capture.h"
#include "support/test_game.h"

namespace ladle::core {
namespace {

TEST(GameSettingTest, AssetOverridesTheDefaultsThatItNames) {
  const GameSetting setting = GameSetting::Parse(R"({
    "clubQuitCd": 1, "cResEnough": "#FF0000", "textAssetNames": " Ada\n\nBo\n",
    "fonts": [{"font": "Round", "fontMaterials": ["a", "b"]}, {}, {"font": "Kana", "fontMaterials": ["c", "d"]}],
    "vaultIcons": [{"name": "tip", "sprite": "vault/jar"}],
    "sprBoxesSmallIcons": ["free", "small", "big", "doom"], "sprBoxesBigIcons": ["small", "big", "free", "doom"],
    "equipDataStructs": [{"name": "rare", "quality": 1}, {"name": "plan", "quality": -1}, {"name": "epic", "quality": 2}]})");

  EXPECT_EQ(setting.clubQuitCd, 1);
  // The JSON does not name this field, so its default stands.
  EXPECT_EQ(setting.createClubCost, 1000);
  EXPECT_EQ(setting.cResEnough, engine::Color::Rgb(0xFF0000));
  // Names are split at line ends and trimmed. The blank line stays as an empty name, but the final
  // line end adds none.
  EXPECT_THAT(setting.playerNames, testing::ElementsAre("Ada", "", "Bo"));
  // Index -1 takes the first material of the font, here "c" of Kana. Russian has no font of its
  // own in this check and gets the first one listed.
  EXPECT_EQ(setting.GetFont(GameLanguage::Japanese, -1).material, "c");
  EXPECT_EQ(setting.GetFont(GameLanguage::Russian), "Round");
  EXPECT_EQ(setting.GetFontMaterialIndex("Kana", "d"), 1);
  EXPECT_EQ(setting.GetFontMaterialIndex("Other", "d"), -1);
  EXPECT_EQ(setting.GetVaultIcon("tip"), "vault/jar");
  // Neither this name nor the next is listed, yet this one comes back unchanged and "unknown"
  // gives an empty string.
  EXPECT_EQ(setting.GetVaultIcon("vault/own"), "vault/own");
  EXPECT_EQ(setting.GetVaultIcon("unknown"), "");
  EXPECT_EQ(setting.GetEventBoxIcon(0, true), "doom");
  // Index 7 is past both lists, so the first icon of the list asked for is used: "free" among the
  // small ones, "small" among the big.
  EXPECT_EQ(setting.GetEventBoxIcon(7, true), "free");
  EXPECT_EQ(setting.GetEventBoxIcon(7, false), "small");
  // Both lists hold the same names in different orders, so equal answers mean that each list is
  // read by its own order.
  for (const BoxType box : {BoxType::SmallBox, BoxType::BigBox, BoxType::FreeBox, BoxType::DoomsdayBox}) {
    EXPECT_EQ(setting.GetBoxIcon(box, true), setting.GetBoxIcon(box, false)) << static_cast<int>(box);
  }
  EXPECT_EQ(setting.GetEquipCatStruct({.lv = -1, .quality = EquipQuality::Rare}).name, "rare");
  // At level -1 Rare keeps its own struct, while Epic gets the one listed under quality -1
  // although "epic" is there too.
  EXPECT_EQ(setting.GetEquipCatStruct({.lv = -1, .quality = EquipQuality::Epic}).name, "plan");
  EXPECT_EQ(setting.GetEquipCatStruct(EquipQuality::Mythic, 0).maxLv, 0);
}

TEST(GameSettingTest, FilterRemovesWordsInAnyCaseAndScript) {
  const test::LogCapture log;
  const GameSetting setting = GameSetting::Parse(R"({"textAssetSWords": "ba+d\tдурак\r\n(\n坏"})");
  // The entries are patterns: "ba+d" takes BAAD out of BAADger as well as the plain bad. The
  // spaces around removed words stay, hence three in a row.
  EXPECT_EQ(setting.FilterText("BAADger bad ДУРАК 好坏!"), "ger   好!");
  // The lone "(" is no valid pattern. It costs one logged error and the other entries still work.
  EXPECT_EQ(log.Errors().size(), 1u);
}

TEST(GameSettingTest, WeeksTurnOnMondayAndSlotsOpenByCity) {
  // Late on Sunday 1 January still counts as the old week, and Monday the 2nd turns it. 25
  // December and 1 January both give 0, so the two values do not strictly alternate over the
  // year's end.
  const std::pair<base::DateTime, int> weeks[] = {
      {{2023, 1, 1, 23}, 0}, {{2023, 1, 2}, 1}, {{2022, 12, 25}, 0}, {{2022, 12, 18}, 1}};
  for (const auto& [day, week] : weeks) EXPECT_EQ(GameSetting::GetCurrWeekOfNum(day), week) << day.ToString();

  const test::TestGame game;
  EXPECT_EQ(GameSetting::GetCurrWeekOfEventIndex(5), 53 % 5);
  for (int city = 1; city <= 3; ++city) {
    DataMgr::SetCurrCity(city);
    EXPECT_EQ(Settings().IsShowRingButton(), city >= 2);
    EXPECT_EQ(Settings().IsShowHand2Button(), city >= 3);
  }
}

TEST(LanguageMgrTest, TextsFollowTheGameLanguage) {
  const test::TestGame game;
  EXPECT_THAT(LanguageMgr::GetText("k_yes"), testing::HasSubstr("LanguageTxt Null!!!"));

  // k_yes is listed twice and the first entry counts, so "Again" is never the answer below.
  engine::Assets().Put("GameAsset/LanguageAsset.json", R"({"languages": [
    {"Key": "k_yes", "EnLanguage": "Yes", "CnLanguage": "对", "CtLanguage": "對"},
    {"Key": "k_yes", "EnLanguage": "Again"},
    {"Key": "k_no", "EnLanguage": "No"}]})");
  std::string shown;
  const auto subscription =
      LanguageMgr::refreshLanguage().Connect([&] { shown = LanguageMgr::GetText("k_yes"); });
  DataMgr::SetGameLanguage(GameLanguage::ChineseTraditional);

  // The listener ran inside SetGameLanguage and already read the new text, so the language is
  // switched before the signal goes out.
  EXPECT_EQ(shown, "對");
  // A listed key without a text in this language gives an empty string; a key that is not listed
  // gives the key itself.
  EXPECT_EQ(LanguageMgr::GetText("k_no"), "");
  EXPECT_EQ(LanguageMgr::GetText("k_maybe"), "k_maybe");
  // GameLanguage::Chinese reads the English text; the traditional one has its own value.
  EXPECT_EQ(LanguageMgr::GetText(GameLanguage::Chinese, "k_yes"), "Yes");
}

}  // namespace
}  // namespace ladle::core
