// The food machines of a restaurant.
#pragma once

#include <string>
#include <vector>

#include "core/codes/game_language.h"
#include "core/tables/keyed_rows.h"
#include "core/tables/rows/chapter_rows.h"

namespace ladle::core {

// Answers questions about one restaurant's machines from rows that are loaded at construction and
// not changed afterwards. GetMachine gives null for a group without a row, while the other getters
// that take a group go through Row, which requires one.
class DataMachine {
 public:
  DataMachine(int cityId, int sceneId);

  const std::vector<GameDatas::Machine>& machines() const { return machines_.All(); }
  const GameDatas::Machine* GetMachine(int group) const { return machines_.Find(group); }

  std::string GetMachineName(int group) const;
  std::string GetMachineName(int group, GameLanguage language) const;
  int GetMaxLv(int group) const { return Row(group).MaxLv; }
  int GetMaxStar(int group) const { return Row(group).StarMax; }
  float GetMakeTime(int group) const { return Row(group).MakeTime; }
  // For a known group this refers to text inside the stored row, so the reference must not outlive
  // this object.
  const std::string& GetFoodIconName(int group) const { return Row(group).FoodIconName; }
  // "No dish selected", -1, shows the first machine's icon.
  const std::string& GetSelectFoodIconName(int group) const {
    // Any negative group becomes 0, so the table needs a machine of group 0.
    return Row(group < 0 ? 0 : group).SelectIconName;
  }
  // The machine that must be bought before this one, or -1.
  int GetUnlockNeed(int group) const { return Row(group).UnlockNeed; }

  float GetAllMachineTotalLv() const { return static_cast<float>(totalLv_); }
  float GetAllMachineTotalStar() const { return static_cast<float>(totalStar_); }

 private:
  const GameDatas::Machine& Row(int group) const;

  KeyedRows<GameDatas::Machine> machines_;
  // Sums of MaxLv and StarMax over the rows, filled by the constructor.
  int totalLv_ = 0;
  int totalStar_ = 0;
};

}  // namespace ladle::core
