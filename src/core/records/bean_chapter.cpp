// The chapter record's storage, gold, upgrades and desks.
#include "core/records/bean_chapter.h"

#include <algorithm>

#include "base/ordered_map.h"
#include "core/data/data_mgr.h"
#include "core/native/native_bridge.h"
#include "core/records/bean_vault.h"
#include "core/records/beans.h"
#include "core/records/chapter_keys.h"
#include "core/records/endless_mgr.h"
#include "core/tables/data_desk.h"
#include "core/tables/data_machine.h"
#include "core/tables/data_scenes.h"
#include "core/tables/data_upgrade_task.h"
#include "core/tables/table_loader.h"
#include "core/utils/find_first.h"

namespace ladle::core {

namespace {

using StoredChapters = base::OrderedMap<ChapterAttr>;

Long3 StoredGold(const ChapterAttr& attr) {
  try {
    // A record without gold reads as an empty text, which gives zero. A malformed amount in the
    // strict form throws, and catching it here costs the gold but keeps the rest of the chapter.
    return Long3(attr.playerGold.value_or(""));
  } catch (const base::FormatError& error) {
    base::LogWarning("A restaurant's gold cannot be read: {}", error.what());
    return {};
  }
}

// An upgrade that a newer table has in place of an older one takes the older one's record, not yet bought.
void MatchUpgradeTasks(std::vector<UpgradeTaskAttr>& attrs, const DataUpgradeTask& table) {
  // Rebuilt in table order with one entry for each row, so a stored group that the table lacks
  // falls away.
  std::vector<UpgradeTaskAttr> matched;
  for (const auto& row : table.upgrades()) {
    const UpgradeTaskAttr* stored = FindFirst(attrs, &UpgradeTaskAttr::groupId, row.Group);
    matched.push_back({row.Group, stored ? stored->isUnlock : 0});
  }
  attrs = std::move(matched);
}

// A machine that the table no longer holds is left out, and the one that it holds in its place starts
// unbought.
void MatchMachines(std::string_view key, std::vector<MachineAttr>& attrs, const DataMachine& table) {
  DropUnknown(
      key, "machine", attrs, [&table](const MachineAttr& attr) { return table.GetMachine(attr.groupId); },
      &MachineAttr::groupId);
  std::vector<MachineAttr> matched;
  for (const auto& row : table.machines()) {
    const MachineAttr* stored = FindFirst(attrs, &MachineAttr::groupId, row.Group);
    // A known machine keeps its whole record, not just whether it was bought.
    matched.push_back(stored ? *stored : MachineAttr{.groupId = row.Group});
  }
  attrs = std::move(matched);
}

}  // namespace

// Members are initialised in the order the class declares them, not the order of this list, so
// endlessId_ has to be declared before id_, which reads it.
BeanChapter::BeanChapter(int cityId, int sceneId, GameMode mode, DataEntity tables)
    : mode_(mode),
      tables_(std::move(tables)),
      endlessId_(EndlessMgr::CurrentChapterId()),
      id_(mode == GameMode::Endless ? endlessId_ : ChapterId(cityId, sceneId)) {
  // A record that is absent or does not fit is replaced by a new chapter, which is stored at once
  // under the same key.
  if (!LoadSaveData()) AddNewChapter(cityId, sceneId);
  // The lookups are built after either path has filled the lists; earlier they would find nothing.
  // The speeds come last, as they depend on which upgrades are bought.
  machines_.Build(attr_.machineAttrs);
  upgradeTasks_.Build(attr_.upgradeTaskAttrs);
  desks_.Build(attr_.deskAttrs);
  SumTaskSpeeds();
}

bool BeanChapter::LoadSaveData() {
  std::optional<StoredChapters> chapters = TryLoadAttribute<StoredChapters>(ChapterKey(id_));
  ChapterAttr* stored = chapters ? chapters->Find(id_) : nullptr;
  // The fit is tested before matching, because matching gives the lists the table's size and would
  // hide a difference. Nothing has been changed when this returns false, so AddNewChapter starts
  // from an untouched record.
  if (!stored || !FitsTables(*stored)) return false;

  attr_ = std::move(*stored);
  MatchMachines(ChapterKey(id_), attr_.machineAttrs, *tables_.machine);
  MatchUpgradeTasks(attr_.upgradeTaskAttrs, *tables_.upgradeTask);
  SetPlayerGolds(StoredGold(attr_));
  return true;
}

// Compares counts alone. A row exchanged for another passes and is settled by the matching, but a
// table that grew from 10 machines to 11 makes the whole record unfit.
bool BeanChapter::FitsTables(const ChapterAttr& stored) const {
  return stored.machineAttrs.size() == tables_.machine->machines().size() &&
         stored.upgradeTaskAttrs.size() == tables_.upgradeTask->upgrades().size() &&
         stored.deskAttrs.size() == tables_.desk->desks().size();
}

void BeanChapter::AddNewChapter(int cityId, int sceneId) {
  attr_.cityGroup = cityId;
  attr_.sceneGroup = sceneId;
  for (const auto& row : tables_.machine->machines()) attr_.machineAttrs.push_back({.groupId = row.Group});
  for (const auto& row : tables_.upgradeTask->upgrades())
    attr_.upgradeTaskAttrs.push_back({.groupId = row.Group});
  // Whether a desk starts unlocked comes from its table row.
  for (const auto& row : tables_.desk->desks())
    attr_.deskAttrs.push_back({row.Group, row.InitUnlock, row.Type});
  // Starting gold is the scene's own amount plus what the vault adds.
  SetPlayerGolds(Long3(Required(DataMgr::dataScenes().GetScene(cityId, sceneId)).InitCoins) +
                 Long3(DataMgr::beanVault().GetVaultVal(VaultGroup::StartingGold)));
  Store();
}

void BeanChapter::Store() {
  // gold_ is the working amount; its text in the record is brought up to date only here, so attr_
  // can lag behind between saves.
  attr_.playerGold = gold_.ToString();
  // Each chapter has its own key, yet is stored as a map with a single entry, because LoadSaveData
  // looks for id_ inside it.
  StoredChapters chapters;
  chapters[id_] = attr_;
  SaveAttribute(ChapterKey(id_), chapters);
}

void BeanChapter::Save() {
  // Adventure progress is not written here. AddNewChapter calls Store directly and is not held
  // back by this test.
  if (mode_ != GameMode::Adventure) Store();
}

void BeanChapter::DeleteEndlessChapterData() const {
  if (EndlessMgr::InEndless.Get() != 1) return;
  base::LogInfo("Deleting {}", ChapterKey(endlessId_));
  // Uses the endless id taken at construction, not id_, so it removes the endless record even if
  // this chapter is of another mode.
  engine::Prefs().DeleteKey(ChapterKey(endlessId_));
}

void BeanChapter::SetPlayerGolds(const Long3& gold) {
  // Spending more than there is ends at zero, as a negative difference is good only for its sign.
  // Folding turns 500 at power -1 into 0.5 at power 0.
  gold_ = gold.x.Sign() < 0 ? Long3::zero : gold.Folded();
}

void BeanChapter::InitSelectSkillState() {
  attr_.selectActiveDishId = kNoDish;
  // The clock is read once, so both times start out identical.
  attr_.selectActiveDishTime = attr_.selectActiveDishCdTime = NativeBridge::Now();
}

UpgradeTaskAttr BeanChapter::GetUpgradeTaskAttr(int group) const {
  const UpgradeTaskAttr* task = upgradeTasks_.Find(group);
  // The caller gets a copy, and changing it leaves the record alone. An unknown group gives a
  // blank entry with that group's number.
  return task ? *task : UpgradeTaskAttr{.groupId = group};
}

void BeanChapter::SetUpgradeTaskFinish(int group) {
  // An unknown group is ignored. The speeds are summed again at once, but the purchase reaches
  // storage only with the next save.
  if (UpgradeTaskAttr* task = upgradeTasks_.Find(group)) task->isUnlock = 1;
  SumTaskSpeeds();
}

void BeanChapter::SumTaskSpeeds() {
  // Starting from zero lets this run after each purchase without counting an upgrade twice: with
  // 10 bought and 5 added, the sum is 15 and not 25.
  taskSpeeds_ = {};
  for (const auto& row : tables_.upgradeTask->upgrades()) {
    if (!IstUpgradeTaskUnlock(row.Group)) continue;
    const auto amount = static_cast<float>(row.UpgreadeNum);
    switch (row.UpgradeType) {
      case UpgradeType::WaiterSpeed:
      case UpgradeType::WaiterSpeedAlt:
        taskSpeeds_.player += amount;
        break;
      case UpgradeType::ChefSpeed:
        taskSpeeds_.chef += amount;
        break;
      case UpgradeType::GuestSpeed:
        taskSpeeds_.guest += amount;
        break;
      // Other kinds of upgrade have no part in these sums.
      default:
        break;
    }
  }
}

// Null for a group that has no desk.
const DeskAttr* BeanChapter::GetDeskAttr(int group) const { return desks_.Find(group); }

std::vector<const DeskAttr*> BeanChapter::GetAllTypeDesks(DeskType type) const {
  std::vector<const DeskAttr*> desks;
  // Walking the table gives the desks in its order; rows without a record are left out, so the
  // result holds no null.
  for (const auto& row : tables_.desk->desks()) {
    const DeskAttr* desk = row.Type == type ? GetDeskAttr(row.Group) : nullptr;
    if (desk) desks.push_back(desk);
  }
  return desks;
}

bool BeanChapter::GetDeskUnlock(int group) const {
  const DeskAttr* desk = GetDeskAttr(group);
  return desk && desk->isUnlock == 1;
}

void BeanChapter::SetDeskUnlock(int group) {
  // Changes the record in memory; it is written when the chapter is next saved.
  if (DeskAttr* desk = desks_.Find(group)) desk->isUnlock = 1;
}

int BeanChapter::GetLastLockDeskGroupId() const {
  // Takes the first locked desk in the order of the record. 0 means that none is locked.
  const DeskAttr* locked = FindFirst(attr_.deskAttrs, &DeskAttr::isUnlock, 0);
  return locked ? locked->groupId : 0;
}

}  // namespace ladle::core
