// Everything that one restaurant has earned: gold, machine levels, upgrades, desks, staff and the dish boost.
// Changes stay in memory until `Save`, which the game's save calls.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/codes/game_mode.h"
#include "core/numbers/long3.h"
#include "core/records/chapter_attr.h"
#include "core/records/progress.h"
#include "core/tables/data_entity.h"

namespace ladle::core {

class BeanChapter {
 public:
  // Loads the restaurant, or starts it afresh when what is stored no longer fits its tables.
  BeanChapter(int cityId, int sceneId, GameMode mode, DataEntity tables);
  BeanChapter(const BeanChapter&) = delete;
  BeanChapter& operator=(const BeanChapter&) = delete;

  // An adventure is never saved: every attempt starts anew.
  void Save();
  // Forgets the endless restaurant that was current when this one was loaded.
  void DeleteEndlessChapterData() const;

  Long3 GetPlayerGold() const { return gold_; }
  // Gold cannot be stored as a debt, so a negative amount counts as none.
  void SetPlayerGolds(const Long3& gold);

  bool GetShopOpen() const { return attr_.sceneOpen; }
  void SetShopOpen() { attr_.sceneOpen = true; }
  // The staff and the places that upgrades have added.
  int WaiterNum() const { return attr_.waiterNum; }
  void SetWaiterNum(int count) { attr_.waiterNum = count; }
  int ChefNum() const { return attr_.chefNum; }
  void SetChefNum(int count) { attr_.chefNum = count; }
  int PlaceNum() const { return attr_.placeNum; }
  void SetPlaceNum(int count) { attr_.placeNum = count; }

  // The dish boost: while it runs, half of the guests order the chosen dish.
  int SelectActiveDishId() const { return attr_.selectActiveDishId; }
  void SetSelectActiveDishId(int group) { attr_.selectActiveDishId = group; }
  base::DateTime SelectActiveDishTime() const { return attr_.selectActiveDishTime; }
  void SetSelectActiveDishTime(base::DateTime end) { attr_.selectActiveDishTime = end; }
  base::DateTime SelectActiveDishCdTime() const { return attr_.selectActiveDishCdTime; }
  void SetSelectActiveDishCdTime(base::DateTime end) { attr_.selectActiveDishCdTime = end; }
  bool IsActivateDish() const { return attr_.IsActivateDish(); }
  bool IsActivateDishCd() const { return attr_.IsActivateDishCd(); }
  // Ends the boost and its cool-down.
  void InitSelectSkillState();

  // Machines. One that the restaurant lacks reads as not bought, and changing it does nothing.
  const MachineAttr* GetMachine(int group) const;
  const std::vector<MachineAttr>& GetAllMachines() const { return attr_.machineAttrs; }
  // Those bought; the first machine while none is.
  std::vector<const MachineAttr*> GetUnlockMachines() const;
  int GetMachineLv(int group) const;
  bool IsMachineMaxLv(int group) const;
  // The machine's cooking stations.
  int GetMachineNum(int group) const;
  const std::string& GetFoodIconName(int group) const;
  // These stop at the last level, and report the progress to the tasks.
  void SetMachineLvUp(int group);
  void SetMachineLvUp(int group, int levels);
  void SetMachineLvUpToMax(int group);
  void DebugSetAllMachineToMax();

  // How far the restaurant has come.
  int GetTotalMachineLv() const;
  int GetTotalMachineStar() const;
  float GetCurrMapProgress() const;
  // By the machines that are at their last level.
  Progress GetSceneProgress() const;
  bool CanRenovate() const;

  // Prices and times. Each of these setters multiplies the factor that is there.
  void SetAllFoodMultiProfit(int factor) { attr_.allFoodMultiProfit *= factor; }
  int GetAllFoodMultiProfit() const { return attr_.allFoodMultiProfit; }
  void SetMachineMultipleProfit(int group, double factor);
  double GetMachineMultipleProfit(int group) const;
  void SetMakeTimeSub(int group, double factor);
  double GetMakeTimeSub(int group) const;
  Long3 GetFoodPrice(int group) const;
  // The income that rewards are scaled on. Early machines weigh more.
  Long3 GetAllFoodIncome() const;

  // Draws what a new guest orders, and how many.
  int GetRandomMachineId() const;
  int GetNeedFoodNum(int group) const;

  // Upgrades.
  const std::vector<UpgradeTaskAttr>& getUpgradeTaskAttrs() const { return attr_.upgradeTaskAttrs; }
  UpgradeTaskAttr GetUpgradeTaskAttr(int group) const;
  bool IstUpgradeTaskUnlock(int group) const { return GetUpgradeTaskAttr(group).isUnlock == 1; }
  void SetUpgradeTaskFinish(int group);
  // The speed that the bought upgrades add up to.
  float GetTaskPlayerSpeedMulti() const { return taskSpeeds_.player; }
  float GetTaskChefSpeedMulti() const { return taskSpeeds_.chef; }
  float GetTaskGuestSpeedMulti() const { return taskSpeeds_.guest; }

  // Desks.
  const DeskAttr* GetDeskAttr(int group) const;
  const std::vector<DeskAttr>& GetAllDesks() const { return attr_.deskAttrs; }
  std::vector<const DeskAttr*> GetAllTypeDesks(DeskType type) const;
  std::vector<const DeskAttr*> GetAllWalkDesks() const { return GetAllTypeDesks(DeskType::Walk); }
  std::vector<const DeskAttr*> GetAllCarsDesks() const { return GetAllTypeDesks(DeskType::Car); }
  std::vector<const DeskAttr*> GetAllBalloonsDesks() const { return GetAllTypeDesks(DeskType::Balloon); }
  std::vector<const DeskAttr*> GetAllVehicleDesks() const { return GetAllTypeDesks(DeskType::Vehicle); }
  std::vector<const DeskAttr*> GetAllOdinDesks() const { return GetAllTypeDesks(DeskType::Odin); }
  bool GetDeskUnlock(int group) const;
  void SetDeskUnlock(int group);
  // The first desk that is still locked; 0 when none is.
  int GetLastLockDeskGroupId() const;

 private:
  // Finds the records of one of the lists, which never grow once they are loaded.
  template <class Attr>
  class GroupIndex {
   public:
    void Build(std::vector<Attr>& attrs) {
      for (Attr& attr : attrs) byGroup_.try_emplace(attr.groupId, &attr);
    }
    Attr* Find(int group) const {
      const auto found = byGroup_.find(group);
      return found == byGroup_.end() ? nullptr : found->second;
    }

   private:
    std::unordered_map<int, Attr*> byGroup_;
  };

  struct TaskSpeeds {
    float player = 0;
    float chef = 0;
    float guest = 0;
  };

  bool LoadSaveData();
  bool FitsTables(const ChapterAttr& stored) const;
  void AddNewChapter(int cityId, int sceneId);
  void Store();
  int RaiseMachine(MachineAttr& machine, int levels) const;
  int CountMaxLvMachines() const;
  void SumTaskSpeeds();

  GameMode mode_;
  DataEntity tables_;
  std::string endlessId_;
  std::string id_;
  ChapterAttr attr_;
  Long3 gold_;  // goes into `attr_` as text only when that is stored
  GroupIndex<MachineAttr> machines_;
  GroupIndex<UpgradeTaskAttr> upgradeTasks_;
  GroupIndex<DeskAttr> desks_;
  TaskSpeeds taskSpeeds_;
};

}  // namespace ladle::core
