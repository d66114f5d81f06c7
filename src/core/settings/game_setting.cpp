/*
 * Answers look-ups on the loaded settings: unlock tests, fonts, pictures, equipment tiers and
 * filtered text. Nearly all list access goes through RowAt, which turns an index outside the list
 * into a row of defaults, so the getters need no checks of their own. City unlocks compare against
 * the current city, and two others against the count of endless rounds. The word filter is the one
 * piece of state built later, at the first call of FilterText.
 */
#include "core/settings/game_setting.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

#include "core/codes/event_boxes.h"
#include "core/data/data_mgr.h"
#include "core/native/native_bridge.h"
#include "core/records/endless_mgr.h"
#include "core/records/equip_attr.h"
#include "core/settings/word_filter.h"

namespace ladle::core {
namespace {

template <class Row>
const Row& RowAt(const std::vector<Row>& rows, std::ptrdiff_t index) {
  // One shared default for each row type. Being static, it outlives the call, so returning a
  // reference to it is valid.
  static const Row kNone{};
  return index >= 0 && index < std::ssize(rows) ? rows[index] : kNone;
}

template <class Row, class Matches>
const Row& FirstRow(const std::vector<Row>& rows, Matches matches) {
  // When nothing matches, the distance equals the size of the list, which RowAt answers with the
  // default row.
  return RowAt(rows, std::ranges::find_if(rows, matches) - rows.begin());
}

// The list wins over the name itself. An unlisted "cities/clover" is returned unchanged because of
// its slash, while an unlisted plain "clover" gives an empty name.
std::string SpriteNamed(const std::vector<NamedSprite>& sprites, std::string_view name) {
  const std::string& listed =
      FirstRow(sprites, [name](const NamedSprite& row) { return row.name == name; }).sprite;
  const bool isSpriteName = name.find_first_of("/:") != std::string_view::npos;
  return listed.empty() && isSpriteName ? std::string(name) : listed;
}

// The large pictures follow the box codes; the small ones begin with the free box, then the small
// and the big one, and go on by code from the event boxes.
int BoxIconIndex(BoxType box, bool isSmall) {
  if (isSmall) {
    switch (box) {
      case BoxType::FreeBox:
        return 0;
      case BoxType::SmallBox:
        return 1;
      case BoxType::BigBox:
        return 2;
      default:
        break;
    }
  }
  // Counts from the small box, which therefore has index 0 among the large pictures. A result
  // outside the list ends in RowAt as an empty name.
  return static_cast<int>(box) - static_cast<int>(BoxType::SmallBox);
}

// The numbers are positions in the fonts list, so the two must change together. Languages not
// named here use the default font at 0.
int FontIndex(GameLanguage language) {
  switch (language) {
    case GameLanguage::Chinese:
    case GameLanguage::ChineseSimplified:
    case GameLanguage::ChineseTraditional:
      return 1;
    case GameLanguage::Japanese:
      return 2;
    case GameLanguage::Korean:
      return 3;
    default:
      return 0;
  }
}

}  // namespace

int GameSetting::GetCurrWeekOfNum(base::DateTime now) {
  const base::DateTime firstMonday(2022, 12, 26);
  // A default-constructed date stands for no argument, so that value cannot be asked about as a
  // date.
  if (now == base::DateTime()) now = NativeBridge::Now();
  // Whole days are divided by 7: January 1, 2023 is 6 days on and gives week 0, January 2 is 7
  // days on and gives week 1.
  return std::abs((now - firstMonday).Days() / 7);
}

// Events take turns by week: with 4 events, week 5 gives index 1. A count of 0 returns 0 and
// avoids a division by zero.
int GameSetting::GetCurrWeekOfEventIndex(int eventCount, base::DateTime now) {
  return eventCount > 0 ? GetCurrWeekOfNum(now) % eventCount : 0;
}

// CurrCity counts from 0 and this setting from 1, hence the subtraction: a setting of 3 is met
// from CurrCity 2 on.
bool GameSetting::IsPet1Unlock() const { return DataMgr::CurrCity() >= unlockPet1City - 1; }
bool GameSetting::IsShowRingButton() const { return DataMgr::CurrCity() >= showRingCity - 1; }
bool GameSetting::IsRingUnlock() const { return DataMgr::CurrCity() >= unlockRingCity - 1; }
bool GameSetting::IsShowNecklaceButton() const { return DataMgr::CurrCity() >= showNecklaceCity - 1; }
bool GameSetting::IsNecklaceUnlock() const { return DataMgr::CurrCity() >= unlockNecklaceCity - 1; }
// This setting already counts from 0, so nothing is subtracted: 3 is met at CurrCity 3.
bool GameSetting::IsShowHand2Button() const { return DataMgr::CurrCity() >= showHand2City; }
bool GameSetting::IsShowPet2Button() const { return DataMgr::CurrCity() >= showPet2City; }
// The button above appears by city, but the slot itself opens by endless rounds, so it can be
// shown while still locked.
bool GameSetting::IsHand2Unlock() const { return EndlessMgr::EndlessCount.Get() >= unlockHand2City; }
bool GameSetting::IsPet2Unlock() const { return EndlessMgr::EndlessCount.Get() >= unlockPet2City; }

std::string GameSetting::FilterText(std::string_view text) const {
  // The member is mutable so that this const method can build it once. Nothing here builds it
  // again, so sWords should be complete before the first call.
  if (!filter_) filter_ = std::make_shared<WordFilter>(sWords);
  return filter_->Apply(text);
}

std::string GameSetting::GetFont(GameLanguage language) const {
  return RowAt(fonts, FontIndex(language)).font;
}

GameSetting::FontLook GameSetting::GetFont(GameLanguage language, int materialIndex) const {
  const CustomFontAsset& entry = RowAt(fonts, FontIndex(language));
  // Raising -1 to 0 picks the first material; an index past the end leaves the material empty
  // while the font is still given.
  return {entry.font, RowAt(entry.fontMaterials, std::max(materialIndex, 0))};
}

int GameSetting::GetFontMaterialIndex(std::string_view fontName, std::string_view fontMaterial) const {
  const auto named = std::ranges::find(fonts, fontName, &CustomFontAsset::font);
  // An unknown font name is searched in the default font's materials, and with no fonts at all the
  // list is empty and the result is -1.
  const auto& materials = (named == fonts.end() ? RowAt(fonts, 0) : *named).fontMaterials;
  const auto found = std::ranges::find(materials, fontMaterial);
  return found == materials.end() ? -1 : static_cast<int>(found - materials.begin());
}

std::string GameSetting::GetCitySampleIcon(std::string_view iconName) const {
  return SpriteNamed(citySampleIcons, iconName);
}

std::string GameSetting::GetVaultIcon(std::string_view iconName) const {
  return SpriteNamed(vaultIcons, iconName);
}

std::string GameSetting::GetEquipIcon(std::string_view iconName) const {
  return SpriteNamed(equipIcons, iconName);
}

std::string GameSetting::GetEquipTypeIcon(EquipType equipType) const {
  return RowAt(equipTypeIcons, static_cast<int>(equipType));
}

std::string GameSetting::GetEquipTypeGrayIcon(EquipType equipType) const {
  return RowAt(equipTypeGrayIcons, static_cast<int>(equipType));
}

std::string GameSetting::GetBoxIcon(BoxType box, bool isSmall) const {
  return RowAt(isSmall ? sprBoxesSmallIcons : sprBoxesBigIcons, BoxIconIndex(box, isSmall));
}

// An event without a box type falls back to the first picture of the chosen size.
std::string GameSetting::GetEventBoxIcon(int eventIndex, bool isSmall) const {
  if (const auto box = BoxOfEvent(eventIndex)) return GetBoxIcon(*box, isSmall);
  return RowAt(isSmall ? sprBoxesSmallIcons : sprBoxesBigIcons, 0);
}

const EquipQualitySprites& GameSetting::GetEquipQualitySprites(EquipQuality quality) const {
  return RowAt(equipQualitySprites, static_cast<int>(quality));
}

const EquipStruct& GameSetting::GetEquipCatStruct(const EquipAttr& attr) const {
  return FirstRow(equipDataStructs, [&attr](const EquipStruct& tier) {
    // The first matching row wins. A blueprint can match the row of quality -1 or the row of its
    // own quality and level, so the order of the rows decides between them.
    return (attr.lv == kBlueprintLv && tier.quality == -1) ||
           (tier.quality == static_cast<int>(attr.quality) && tier.qualityLv == attr.qualityLv);
  });
}

// With no equipment level to go by, this form does not treat blueprints apart; it matches quality
// and quality level alone.
const EquipStruct& GameSetting::GetEquipCatStruct(EquipQuality quality, int qualityLv) const {
  return FirstRow(equipDataStructs, [=](const EquipStruct& tier) {
    return tier.quality == static_cast<int>(quality) && tier.qualityLv == qualityLv;
  });
}

}  // namespace ladle::core
