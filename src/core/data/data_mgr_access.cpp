// Hands out the running game's tables and records.
#include <stdexcept>

#include "core/data/data_mgr.h"
#include "core/data/game_state.h"

namespace ladle::core {

namespace {

// Turns the shared pointer to a chapter's part into a plain reference, or throws when it is null.
// The pointer is taken by reference, so nothing here adds an owner: the result is good only while
// the game itself, or a holder of GetData, keeps the part.
template <class T>
T& OfChapter(const std::shared_ptr<T>& part) {
  if (!part) throw std::logic_error("no chapter is loaded");
  return *part;
}

}  // namespace

// The tables are read straight from the running state, with no pointer to test, so they do not
// depend on a chapter.
const DataCity& DataMgr::dataCity() { return GameState::Running().dataCity; }
const DataScenes& DataMgr::dataScenes() { return GameState::Running().dataScenes; }
const DataVault& DataMgr::dataVault() { return GameState::Running().dataVault; }
const DataAdvert& DataMgr::dataAdvert() { return GameState::Running().dataAdvert; }
const DataGuild& DataMgr::dataGuild() { return GameState::Running().dataGuild; }
const DataShop& DataMgr::dataShop() { return GameState::Running().dataShop; }
const DataFreeBox& DataMgr::dataFreeBox() { return GameState::Running().dataFreeBox; }
const DataSignIn& DataMgr::dataSignIn() { return GameState::Running().dataSignIn; }
const DataEquip& DataMgr::dataEquip() { return GameState::Running().dataEquip; }
const DataHome& DataMgr::dataHome() { return GameState::Running().dataHome; }
const DataWorker& DataMgr::dataWorker() { return GameState::Running().dataWorker; }
const DataGameGlobalData& DataMgr::globalData() { return GameState::Running().globalData; }
const DataAdventure& DataMgr::dataAdventure() { return GameState::Running().dataAdventure; }
const DataDive& DataMgr::dataDive() { return GameState::Running().dataDive; }
const DataFish& DataMgr::dataFish() { return GameState::Running().dataFish; }
int DataMgr::clubLvMax() { return dataGuild().GetGuildLvMax(); }

// Each record sits behind a pointer that is dereferenced without a check. Unlike the chapter's
// parts, a missing one does not throw, so the records must exist before these are called.
BeanPlayer& DataMgr::beanPlayer() { return *GameState::Running().beanPlayer; }
BeanShop& DataMgr::beanShop() { return *GameState::Running().beanShop; }
BeanPass& DataMgr::beanPass() { return *GameState::Running().beanPass; }
BeanEquip& DataMgr::beanEquip() { return *GameState::Running().beanEquip; }
BeanHome& DataMgr::beanHome() { return *GameState::Running().beanHome; }
BeanVault& DataMgr::beanVault() { return *GameState::Running().beanVault; }
HelperMgr& DataMgr::helperMgr() { return *GameState::Running().helperMgr; }

// Only the chapter's record is looked at. The four tables have pointers of their own, which
// OfChapter tests one by one.
bool DataMgr::HasChapter() { return GameState::Running().beanChapter != nullptr; }
BeanChapter& DataMgr::beanChapter() { return OfChapter(GameState::Running().beanChapter); }
const DataFood& DataMgr::dataFood() { return OfChapter(GameState::Running().dataEntity.food); }
const DataMachine& DataMgr::dataMachine() { return OfChapter(GameState::Running().dataEntity.machine); }
const DataUpgradeTask& DataMgr::dataUpgradeTask() {
  return OfChapter(GameState::Running().dataEntity.upgradeTask);
}
const DataDesk& DataMgr::dataDesk() { return OfChapter(GameState::Running().dataEntity.desk); }

// Returns a copy of the pointer, which makes the caller an owner too. Held across a chapter load,
// it still leads to the old chapter's object, so ask again to reach the new one. Here a missing
// chapter gives null rather than an exception.
template <>
std::shared_ptr<BeanChapter> DataMgr::GetData<BeanChapter>() {
  return GameState::Running().beanChapter;
}

// The tables come out as pointers to const; of the five, only the chapter's record can be changed
// through GetData.
template <>
std::shared_ptr<const DataFood> DataMgr::GetData<DataFood>() {
  return GameState::Running().dataEntity.food;
}

template <>
std::shared_ptr<const DataMachine> DataMgr::GetData<DataMachine>() {
  return GameState::Running().dataEntity.machine;
}

template <>
std::shared_ptr<const DataUpgradeTask> DataMgr::GetData<DataUpgradeTask>() {
  return GameState::Running().dataEntity.upgradeTask;
}

// The general template has no body, so a type beyond these five compiles at the call but fails to
// link.
template <>
std::shared_ptr<const DataDesk> DataMgr::GetData<DataDesk>() {
  return GameState::Running().dataEntity.desk;
}

}  // namespace ladle::core
