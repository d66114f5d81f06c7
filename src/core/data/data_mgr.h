// The hub of the game's data: the tables, the player's records, where the player is, the currencies and the
// multipliers. Everything here works on the running `Game`.
//
// A chapter is the restaurant being played. The references below are for the moment: a chapter load replaces
// the chapter's, and a cloud restore the records'. To hold on to a chapter's, use `GetData`.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

#include "base/date_time.h"
#include "base/signal.h"
#include "core/codes/box_type.h"
#include "core/codes/equip_codes.h"
#include "core/codes/game_language.h"
#include "core/codes/game_mode.h"
#include "core/codes/task_type.h"
#include "core/numbers/long3.h"
#include "core/tables/data_entity.h"

namespace ladle::core {

class BeanChapter;
class BeanEquip;
class BeanHome;
class BeanPass;
class BeanPlayer;
class BeanShop;
class BeanVault;
class DataAdventure;
class DataAdvert;
class DataCity;
class DataDive;
class DataEquip;
class DataFish;
class DataFreeBox;
class DataGameGlobalData;
class DataGuild;
class DataHome;
class DataScenes;
class DataShop;
class DataSignIn;
class DataVault;
class DataWorker;
class HelperMgr;
struct EquipAttr;

class DataMgr {
 public:
  DataMgr() = delete;

  // Whether there is a `Game`. Nothing else here may be called without one.
  static bool Exists();

  // The tables.
  static const DataCity& dataCity();
  static const DataScenes& dataScenes();
  static const DataVault& dataVault();
  static const DataAdvert& dataAdvert();
  static const DataGuild& dataGuild();
  static const DataShop& dataShop();
  static const DataFreeBox& dataFreeBox();
  static const DataSignIn& dataSignIn();
  static const DataEquip& dataEquip();
  static const DataHome& dataHome();
  static const DataWorker& dataWorker();
  static const DataGameGlobalData& globalData();
  static const DataAdventure& dataAdventure();
  static const DataDive& dataDive();
  static const DataFish& dataFish();
  static int clubLvMax();

  // The records.
  static BeanPlayer& beanPlayer();
  static BeanShop& beanShop();
  static BeanPass& beanPass();
  static BeanEquip& beanEquip();
  static BeanHome& beanHome();
  static BeanVault& beanVault();
  static HelperMgr& helperMgr();

  // The chapter. Without one, the five references throw std::logic_error.
  static bool HasChapter();
  static BeanChapter& beanChapter();
  static const DataFood& dataFood();
  static const DataMachine& dataMachine();
  static const DataUpgradeTask& dataUpgradeTask();
  static const DataDesk& dataDesk();
  // Any of those five, kept alive for as long as it is held; null without a chapter.
  template <class T>
  static std::shared_ptr<std::conditional_t<std::is_same_v<T, BeanChapter>, T, const T>> GetData();

  // Makes this the place of normal play, then chooses the game mode by what the player has entered and loads
  // that mode's restaurant. It does not save the one that is left.
  static void LoadEntity(int cityId, int sceneId);
  // Reads the records anew after a cloud restore. There is no chapter until the next `LoadEntity`.
  static void ReloadingData();
  // False before the first chapter has loaded, during a chapter load, and while the account is being deleted.
  static bool CanSave();
  // Does nothing when it cannot save.
  static void SaveGame();
  // Runs every second: at a midnight passed in play, or away, each record that keeps a day's or a week's
  // state begins the new one, as it does when it is read on a new day.
  static void CheckNewDay();

  // Where normal play stands.
  static int CurrCity();
  static void SetCurrCity(int cityId);
  static int CurrScene();
  static void SetCurrScene(int sceneId);
  // The restaurant's number, counted from 1 across all cities; and as "city-scene".
  static int TotalLevel();
  static std::string LevelId();

  // Where the player is, in whatever mode.
  static GameMode gameMode();
  static int CityId();
  static int SceneId();
  // By how much the mode raises costs.
  static float GetSceneCoefficient();
  // Whether the scene is its city's last.
  static bool CanNextCity() { return CanNextCity(SceneId()); }
  static bool CanNextCity(int sceneId);
  static bool IsFinishAllScene();
  // Whether there is a city beyond that of normal play.
  static bool IsNewCityUpdate();

  // Currencies. Gold belongs to the chapter, and is zero without one.
  static Long3 PlayerGold();
  static void SetPlayerGold(const Long3& gold);  // raises `GoldChange`
  // Gold that a claim, a reward or a purchase grants, stored with the scene's record, as the claim that pays
  // it is stored in the same frame.
  static void GrantPlayerGold(const Long3& gold);
  static std::int64_t PlayerGems();
  static void SetPlayerGems(std::int64_t gems);  // the caller raises `GemChange`, when the gems have flown
  static std::int64_t PlayerMerchantGems();
  static void SetPlayerMerchantGems(std::int64_t gems);  // raises `MerchantGemChange`
  static std::int64_t PlayerPetFoods();
  static void SetPlayerPetFoods(std::int64_t food);  // raises `PetFoodChange`
  static int PlayerFurnitureTicket();
  static void SetPlayerFurnitureTicket(int tickets);  // the caller raises `FurTicketChange`

  // Multipliers.
  static float GetProfitMult();
  static float GetBoostMult();
  static float GetBaseBoostMult();
  static float GetClubProfitMult();
  // These two are in the units of the global table.
  static float GetBoostTime();
  static float GetOfflineTimeLimit();
  // The sum of a skill over what the player wears.
  static int SkillValue(EquipSkill skill);
  static int GetFirstAddValue(const EquipAttr* item);
  // The share of a price that is left after the discounts of the player's and the helper's equipment.
  static float DiscountFactor(EquipSkill playerSkill, EquipSkill helperSkill);

  // Boxes. None is spent while there is no window to open it in; `core::OpenBox` has the rules.
  static int BoxNum(BoxType box);
  static void SetBoxNum(BoxType box, int count);
  static int AllBoxNum();
  // At load: a count below none, as a damaged save may hold, would take from the others' sum.
  static void ClampBoxNums();
  // Opens the best box held. With none, the main button offers the free box.
  static void OpenBox(bool isMainButton);
  // Claims the free box, free (the day's first) or after an ad, and opens it; false when it is not due.
  static bool ClickAdsFreeBox(bool isFree);

  // Reports progress to every task list. With `isEqual` the value is the new total rather than a step.
  static void UpdateTaskProgress(TaskType type, int value, TaskList belongToTask = TaskList::Both,
                                 bool isEqual = false, bool isSave = true);
  // Raises `updateTaskHud`, on which task rows redraw.
  static void UpdateTaskProgress();
  static base::Signal<>& updateTaskHud();

  // One-time products.
  static bool IsPurchaseBuy(int purchaseId);
  static void SetPurchaseBuy(int purchaseId);  // saves
  static bool IsPurchaseAllDailyPack();
  // Starts the starter pack's count-down, once for an installation.
  static void InitNoobPackEndTime();
  static base::DateTime dtNoobPackEndTime();
  static void SetDtNoobPackEndTime(base::DateTime end);

  // Single stored values.
  static GameLanguage gameLanguage();
  static void SetGameLanguage(GameLanguage language);  // refreshes every text
  static std::string LastGameVersion();
  static base::DateTime FirstInGame();
  static void SetFirstInGame(base::DateTime time);
  // When the player left normal play, and an event; the zero time when not yet.
  static base::DateTime NormalGameOfflineTime();
  static void SetNormalGameOfflineTime(base::DateTime time);
  static base::DateTime EventGameOfflineTime();
  static void SetEventGameOfflineTime(base::DateTime time);
  static bool ActiveOfflineEarning();
  static void SetActiveOfflineEarning(bool active);
  static bool VibrationsOn();
  static void SetVibrationsOn(bool on);

  // The last run was of the version whose equipment is made up for, with this many gems.
  static bool equipBuChang();
  static void SetEquipBuChang(bool due);
  static constexpr int equipBuChangNum() { return 0; }

  // Gives the player one of every item.
  static void DebugAddAllEquips();
};

template <>
std::shared_ptr<BeanChapter> DataMgr::GetData<BeanChapter>();
template <>
std::shared_ptr<const DataFood> DataMgr::GetData<DataFood>();
template <>
std::shared_ptr<const DataMachine> DataMgr::GetData<DataMachine>();
template <>
std::shared_ptr<const DataUpgradeTask> DataMgr::GetData<DataUpgradeTask>();
template <>
std::shared_ptr<const DataDesk> DataMgr::GetData<DataDesk>();

}  // namespace ladle::core
