// The rows of the settings asset's lists. A picture is held as its sprite name.
#pragma once

#include <string>
#include <vector>

#include "engine/math/color.h"

namespace ladle::core {

struct CustomFontAsset {
  std::string name;
  std::string font;
  // The font's looks. Every font lists the same ones in the same order.
  std::vector<std::string> fontMaterials;
};

// A picture that the tables call by `name`.
struct NamedSprite {
  std::string name;
  std::string sprite;
};

// One tier of items and pets.
struct EquipStruct {
  std::string name;
  int quality = 0;  // -1 for the tier of blueprints and eggs
  int qualityLv = 0;
  int maxLv = 0;
  int tierUpCost = 0;
  int equipExp = 0;
  int blueprintExp = 0;
  float profitPlusCoeff = 0;
  int eggExp = 0;
  int petProfitBase = 0;
  float petProfitPlusCoeff = 0;
  int eggMergeQualityNum = 0;
  int petMergeQualityNum = 0;

  // Whether `lv` is the tier's last level.
  bool IsMax(int lv) const { return lv >= maxLv - 1; }
};

// The look of one quality.
struct EquipQualitySprites {
  std::string name;
  std::string qualityKey;
  engine::Color cQuality;
  std::string equipBg;
  std::string equipTopLeftBg;
  std::string equipTitleBg;
  std::string equipBluePrintLineQualityBig;
  std::string equipBluePrintLineQualitySmall;
  std::string equipZbBg;
};

// The look of one of a machine's star levels.
struct LevelColorState {
  std::string name;
  std::string spxStar;
  std::string spxProgress;
  std::string spxFlyStar;
  engine::Color cColor;
};

struct EventDifficultyData {
  std::string name;
  int difficulty = 0;
  std::string key;
  float diffCoefficient = 0;
  int rewardCoefficient = 0;
};

}  // namespace ladle::core
