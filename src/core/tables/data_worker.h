// The levels of the special workers. Each adds a skill, and some add a worker.
#pragma once

#include <vector>

#include "core/tables/keyed_rows.h"
#include "core/tables/rows/progression_rows.h"
#include "core/tables/skill_text.h"

namespace ladle::core {

class DataWorker {
 public:
  DataWorker();

  const std::vector<GameDatas::Worker>& workers() const { return workers_.All(); }
  int GetWorkerLvMax() const { return workers_.Count() - 1; }
  // A level beyond the table reads the nearest row.
  const GameDatas::Worker& GetWorkerData(int lv) const;
  EquipSkillSumm GetVal(int lv) const;
  // How many levels add workers.
  int GetAllAddWorkerNum() const;

  // What the levels that the player has reached add up to. A skill is a fraction: 25 gives 0.25.
  int GetWorkerNum() const { return Reached().workers; }
  float GetSkillVal(EquipSkill skill) const;

 private:
  struct Total {
    int workers = 0;
    std::unordered_map<EquipSkill, int> skills;
  };

  const Total& Reached() const;

  KeyedRows<GameDatas::Worker> workers_;
  std::vector<EquipSkillSumm> skills_;  // beside the rows
  std::vector<Total> totals_;           // by level
};

}  // namespace ladle::core
