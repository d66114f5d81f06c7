/*
 * Groups the rows of a restaurant's food table by machine and indexes each group by level, with
 * prices and station totals worked out at construction. Lookups go through `FindLevel`, which
 * decides what a level outside the table reads. Station totals and the next star's station are
 * read from the group directly.
 */
#include "core/tables/data_food.h"

#include <algorithm>

#include "core/data/data_mgr.h"
#include "core/tables/table_loader.h"

namespace ladle::core {

using GameDatas::Food;

namespace {
constexpr int kStarsPerColor = 5;
}

DataFood::DataFood(int cityId, int sceneId) : foods_(LoadDatas<Food>(cityId, sceneId)) {
  // The groups point into `foods_`, so that vector must not change after this.
  for (const Food& row : foods_) groups_[row.Group].rows.push_back(&row);
  for (auto& [id, group] : groups_) IndexLevels(group);
}

void DataFood::IndexLevels(Group& group) {
  int last = 0;
  for (const Food* row : group.rows) last = std::max(last, row->FoodLv);
  // Sized by the highest level, so gaps get a slot: levels 0, 1 and 3 make four.
  group.levels.resize(std::max<std::size_t>(last + 1, group.rows.size()));

  for (const Food* row : group.rows) {
    Level& level = group.levels[std::max(row->FoodLv, 0)];
    // Added before the skip below, so the stations of a duplicate level count although only its
    // first row is kept. Those of a negative level go to level 0.
    level.stations += row->MachineBonusNum;
    if (row->MachineBonusNum >= 1) {
      int& lastLv = group.lastStationLv[row->StarLv];
      lastLv = std::max(lastLv, row->FoodLv);
    }
    if (level.row || row->FoodLv < 0) continue;
    level.row = row;
    level.upgradeCost = Long3(row->UpgradeCost);
    level.sellPrice = Long3(row->SellCost);
  }
  int stations = 0;
  // Turns each level's own stations into a running total: 1, 0, 2 becomes 1, 1, 3. A gap repeats
  // the total before it.
  for (Level& level : group.levels) level.stations = stations += level.stations;
}

const DataFood::Level* DataFood::FindLevel(int groupId, int level) const {
  const auto group = groups_.find(groupId);
  if (group == groups_.end()) return nullptr;
  const auto at = [&levels = group->second.levels](int index) -> const Level* {
    return index >= 0 && index < std::ssize(levels) && levels[index].row ? &levels[index] : nullptr;
  };
  if (const Level* exact = at(level)) return exact;

  const int count = static_cast<int>(group->second.rows.size());
  // With ten rows for levels 0 to 9, level 12 reads level 9, while 20 and -1 read level 0. A gap
  // below the row count finds nothing.
  if (level < 0 || level >= 2 * count) return at(0);
  return level < count ? nullptr : at(count - 1);
}

const DataFood::Level& DataFood::RequireLevel(int groupId, int level) const {
  if (const Level* found = FindLevel(groupId, level)) return *found;
  // Static because it is returned by reference.
  static const Level kBlank;
  ReportMissingRow(RowName<Food>());
  return kBlank;
}

const Food& DataFood::Row(int groupId, int level) const { return Required(GetFood(groupId, level)); }

const Food* DataFood::GetFood(int groupId, int level) const {
  const Level* found = FindLevel(groupId, level);
  return found ? found->row : nullptr;
}

std::span<const Food* const> DataFood::GetFoods(int groupId) const {
  const auto group = groups_.find(groupId);
  if (group == groups_.end()) return {};
  return group->second.rows;
}

Long3 DataFood::GetUpgradeCost(int groupId, int level) const {
  // The discount is applied at each call and not stored with the level, since the stored cost is
  // worked out only once.
  return RequireLevel(groupId, level).upgradeCost *
         DataMgr::DiscountFactor(EquipSkill::MachineDiscount, EquipSkill::MachineDiscount);
}

Long3 DataFood::GetSellPrice(int groupId, int level) const { return RequireLevel(groupId, level).sellPrice; }

int DataFood::GetUnlockMachineNum(int groupId, int level) const {
  const auto group = groups_.find(groupId);
  if (group == groups_.end() || level < 0) return 0;
  const auto& levels = group->second.levels;
  // Past the end the last total holds, even where `FindLevel` would return to the first row.
  return levels[std::min<std::size_t>(level, levels.size() - 1)].stations;
}

int DataFood::GetTotalStar(int groupId, int level) const {
  const Food& row = Row(groupId, level);
  // Two stars in colour 3 make 2 + 5 * 3 = 17.
  return row.StarLv + kStarsPerColor * row.StarColor;
}

float DataFood::GetFillAmount(int groupId, int level) const {
  const Food& row = Row(groupId, level);
  // A level without progress steps shows a full bar, and the division by zero is avoided.
  if (row.LevelProgressMax == 0) return 1;
  return static_cast<float>(row.LevelProgress) / static_cast<float>(row.LevelProgressMax);
}

bool DataFood::IsNextStarUnlockNewMachine(int groupId, int level, int currStar) const {
  const GameMode mode = DataMgr::gameMode();
  if (mode == GameMode::Normal || mode == GameMode::Endless) return true;
  // After the fifth star the count starts again at 1.
  const int nextStar = currStar == kStarsPerColor ? 1 : currStar + 1;
  const auto group = groups_.find(groupId);
  if (group == groups_.end()) return false;
  const auto station = group->second.lastStationLv.find(nextStar);
  // The map keeps one level per star number, across colours. If star 2 last adds a station at
  // level 60, the answer is true up to level 60 and false from 61.
  return station != group->second.lastStationLv.end() && station->second >= level;
}

}  // namespace ladle::core
