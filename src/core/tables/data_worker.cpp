/*
 * Loads the worker levels and sums up, for each level, the workers and skill points gained so far.
 * The player's level then selects one ready total, so no query has to add up rows.
 */
#include "core/tables/data_worker.h"

#include <algorithm>

#include "core/data/data_mgr.h"
#include "core/records/bean_player.h"
#include "core/tables/table_loader.h"

namespace ladle::core {

using GameDatas::Worker;

DataWorker::DataWorker() : workers_(LoadDatas<Worker>(), &Worker::lv) {
  int lastLv = 0;
  for (const Worker& row : workers()) lastLv = std::max(lastLv, row.lv);
  // An empty table still gets one total, which Reached() needs.
  totals_.resize(lastLv + 1);

  for (const Worker& row : workers()) {
    const std::vector<EquipSkillSumm> pairs = ParseSkills(row.skillsId);
    // Only the first pair counts. A row without pairs adds an empty skill, which keeps skills_ in
    // step with the rows.
    const EquipSkillSumm& skill = skills_.emplace_back(pairs.empty() ? EquipSkillSumm{} : pairs.front());
    // A row counts for its own level and those above: levels 0, 1 and 2 with 5 points each of one
    // skill total 5, 10 and 15.
    for (int lv = std::max(row.lv, 0); lv <= lastLv; ++lv) {
      totals_[lv].workers += row.addWorkerNum;
      totals_[lv].skills[skill.SkillKey] += skill.SkillValue;
    }
  }
}

const Worker& DataWorker::GetWorkerData(int lv) const { return Required(workers_.FindClamped(lv)); }

EquipSkillSumm DataWorker::GetVal(int lv) const {
  return skills_.empty() ? EquipSkillSumm{} : skills_[std::clamp(lv, 0, GetWorkerLvMax())];
}

int DataWorker::GetAllAddWorkerNum() const {
  return static_cast<int>(
      std::ranges::count_if(workers(), [](const Worker& row) { return row.addWorkerNum > 0; }));
}

const DataWorker::Total& DataWorker::Reached() const {
  return totals_[std::clamp(DataMgr::beanPlayer().SpecialWorkerLv(), 0,
                            static_cast<int>(totals_.size()) - 1)];
}

float DataWorker::GetSkillVal(EquipSkill skill) const {
  const auto& skills = Reached().skills;
  const auto found = skills.find(skill);
  return found == skills.end() ? 0 : static_cast<float>(found->second) / 100;
}

}  // namespace ladle::core
