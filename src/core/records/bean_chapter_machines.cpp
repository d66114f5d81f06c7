// The chapter record's machines: their levels, prices and the dishes that guests draw.
#include <algorithm>
#include <limits>

#include "base/random.h"
#include "core/calendar/game_event_mgr.h"
#include "core/data/data_mgr.h"
#include "core/records/bean_chapter.h"
#include "core/tables/data_food.h"
#include "core/tables/data_machine.h"
#include "core/utils/random_utils.h"
#include "engine/runtime/runtime.h"

namespace ladle::core {

namespace {

constexpr float kBoostedDishShare = 0.5f;
// More than a machine can gain; `RaiseMachine` cuts it to the levels that are left, and it is
// never added to a level as it is.
constexpr int kAllLevels = std::numeric_limits<int>::max();

// Passes on the level reached, not the levels gained, so it has to run after the machine has been
// raised.
void ReportLevelToEvent(const MachineAttr& machine, bool isSave) {
  GameEventMgr::UpdateEventTask(TaskType::UpgradeMachine, machine.groupId, machine.lv, isSave,
                                /*isEqual=*/true);
}

}  // namespace

const MachineAttr* BeanChapter::GetMachine(int group) const { return machines_.Find(group); }

// The pointers lead into `attr_`, so they show later level changes and must not outlive this
// record.
std::vector<const MachineAttr*> BeanChapter::GetUnlockMachines() const {
  std::vector<const MachineAttr*> bought;
  for (const MachineAttr& machine : attr_.machineAttrs) {
    if (machine.lv > 0) bought.push_back(&machine);
  }
  if (bought.empty() && !attr_.machineAttrs.empty()) bought.push_back(&attr_.machineAttrs.front());
  return bought;
}

int BeanChapter::GetMachineLv(int group) const {
  const MachineAttr* machine = GetMachine(group);
  return machine ? machine->lv : 0;
}

bool BeanChapter::IsMachineMaxLv(int group) const {
  return GetMachineLv(group) >= tables_.machine->GetMaxLv(group);
}

int BeanChapter::GetMachineNum(int group) const {
  return tables_.food->GetUnlockMachineNum(group, GetMachineLv(group));
}

const std::string& BeanChapter::GetFoodIconName(int group) const {
  return tables_.machine->GetFoodIconName(group);
}

// Gives the levels gained.
int BeanChapter::RaiseMachine(MachineAttr& machine, int levels) const {
  // Levels count from 0 and there is one food row for each, so the last level is one below the row
  // count. With 26 rows that is 25: a machine at 24 that is asked to gain 10 gains 1.
  const int lastLv = static_cast<int>(tables_.food->GetFoods(machine.groupId).size()) - 1;
  const int gained = std::min(levels, lastLv - machine.lv);
  machine.lv += gained;
  return gained;
}

void BeanChapter::SetMachineLvUp(int group) {
  MachineAttr* machine = machines_.Find(group);
  if (!machine) return;
  RaiseMachine(*machine, 1);
  DataMgr::UpdateTaskProgress(TaskType::UpgradeMachine, 1);
  ReportLevelToEvent(*machine, /*isSave=*/false);
}

void BeanChapter::SetMachineLvUp(int group, int levels) {
  MachineAttr* machine = machines_.Find(group);
  if (!machine) return;
  // The raise happens while the argument is worked out, so the tasks count the levels really
  // gained and the event below sees the new level. Asked for 10 with 3 left, it counts 3.
  DataMgr::UpdateTaskProgress(TaskType::UpgradeMachine, RaiseMachine(*machine, levels));
  ReportLevelToEvent(*machine, /*isSave=*/true);
}

void BeanChapter::SetMachineLvUpToMax(int group) {
  MachineAttr* machine = machines_.Find(group);
  if (!machine) return;
  DataMgr::UpdateTaskProgress(TaskType::UpgradeMachine, RaiseMachine(*machine, kAllLevels));
  DataMgr::UpdateTaskProgress(TaskType::MachineMax, 1);
  ReportLevelToEvent(*machine, /*isSave=*/false);
}

// Tells the events but adds nothing to the task progress, unlike the other ways to raise a
// machine.
void BeanChapter::DebugSetAllMachineToMax() {
  for (MachineAttr& machine : attr_.machineAttrs) {
    RaiseMachine(machine, kAllLevels);
    ReportLevelToEvent(machine, /*isSave=*/false);
  }
}

int BeanChapter::GetTotalMachineLv() const {
  int total = 0;
  // Goes through the table, not the records, so a machine without a record adds 0.
  for (const auto& row : tables_.machine->machines()) total += GetMachineLv(row.Group);
  return total;
}

int BeanChapter::GetTotalMachineStar() const {
  int total = 0;
  for (const auto& row : tables_.machine->machines())
    total += tables_.food->GetTotalStar(row.Group, GetMachineLv(row.Group));
  return total;
}

float BeanChapter::GetCurrMapProgress() const {
  const float total = tables_.machine->GetAllMachineTotalLv();
  // A table without levels counts as complete, which also avoids dividing by zero. Otherwise 30
  // levels of 120 give 0.25.
  return total > 0 ? static_cast<float>(GetTotalMachineLv()) / total : 1;
}

int BeanChapter::CountMaxLvMachines() const {
  return static_cast<int>(std::ranges::count_if(
      tables_.machine->machines(), [this](const auto& row) { return IsMachineMaxLv(row.Group); }));
}

Progress BeanChapter::GetSceneProgress() const {
  return Progress::Of(CountMaxLvMachines(), static_cast<int>(tables_.machine->machines().size()));
}

bool BeanChapter::CanRenovate() const {
  return CountMaxLvMachines() == std::ssize(tables_.machine->machines());
}

void BeanChapter::SetMachineMultipleProfit(int group, double factor) {
  if (MachineAttr* machine = machines_.Find(group)) machine->multipleProfit *= base::Decimal(factor);
}

double BeanChapter::GetMachineMultipleProfit(int group) const {
  const MachineAttr* machine = GetMachine(group);
  // 1 is the neutral factor: it leaves the product in `GetFoodPrice` as it is.
  return machine ? machine->multipleProfit.ToDouble() : 1;
}

void BeanChapter::SetMakeTimeSub(int group, double factor) {
  if (MachineAttr* machine = machines_.Find(group)) machine->makeTimeSub *= base::Decimal(factor);
}

double BeanChapter::GetMakeTimeSub(int group) const {
  const MachineAttr* machine = GetMachine(group);
  return machine ? machine->makeTimeSub.ToDouble() : 1;
}

Long3 BeanChapter::GetFoodPrice(int group) const {
  // A price of 100 at the present level, with a machine factor of 2 and an overall factor of 3,
  // comes to 600.
  return tables_.food->GetSellPrice(group, GetMachineLv(group)) * GetMachineMultipleProfit(group) *
         GetAllFoodMultiProfit();
}

Long3 BeanChapter::GetAllFoodIncome() const {
  Long3 income;
  // The divisor grows with the group number and is 1 for group 0. Prices of 120 in groups 0, 1 and
  // 2 add 120, 60 and 40, so 220. Machines not yet bought take part with their price at level 0.
  for (const auto& row : tables_.machine->machines()) income += GetFoodPrice(row.Group) / (row.Group + 1);
  return income;
}

int BeanChapter::GetRandomMachineId() const {
  const std::vector<const MachineAttr*> bought = GetUnlockMachines();
  if (bought.empty()) return 0;
  if (bought.front()->lv <= 0) return bought.front()->groupId;
  // 0 is a valid dish group, so a negative id stands for no choice. The random number is drawn
  // only while the boost runs and a dish is chosen.
  if (IsActivateDish() && attr_.selectActiveDishId >= 0 && engine::Rng().Value() < kBoostedDishShare) {
    return attr_.selectActiveDishId;
  }
  // The chosen dish is among the candidates here too, so a boosted guest who misses the share
  // above may still order it.
  return Utils::GetRandomElement(bought)->groupId;
}

int BeanChapter::GetNeedFoodNum(int group) const {
  return engine::Rng().Range(1, tables_.food->GetNeedFoodNum(group, GetMachineLv(group)));
}

}  // namespace ladle::core
