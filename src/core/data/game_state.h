// What a `Game` owns. Only it and `DataMgr` look inside.
#pragma once

#include <memory>

#include "base/signal.h"
#include "core/codes/game_mode.h"
#include "core/records/bean_chapter.h"
#include "core/records/bean_equip.h"
#include "core/records/bean_home.h"
#include "core/records/bean_pass.h"
#include "core/records/bean_player.h"
#include "core/records/bean_shop.h"
#include "core/records/bean_vault.h"
#include "core/staff/helper_mgr.h"
#include "core/tables/data_adventure.h"
#include "core/tables/data_advert.h"
#include "core/tables/data_city.h"
#include "core/tables/data_dive.h"
#include "core/tables/data_entity.h"
#include "core/tables/data_equip.h"
#include "core/tables/data_fish.h"
#include "core/tables/data_free_box.h"
#include "core/tables/data_game_global_data.h"
#include "core/tables/data_guild.h"
#include "core/tables/data_home.h"
#include "core/tables/data_scenes.h"
#include "core/tables/data_shop.h"
#include "core/tables/data_sign_in.h"
#include "core/tables/data_vault.h"
#include "core/tables/data_worker.h"

namespace ladle::core {

struct GameState {
  // Loads the tables and becomes the running game's state, of which there is one at a time.
  GameState();
  ~GameState();
  GameState(const GameState&) = delete;
  GameState& operator=(const GameState&) = delete;

  // Throws std::logic_error when there is none.
  static GameState& Running();

  // Reads every account-wide record and manager, in place of those that there are.
  void LoadRecords();

  const DataCity dataCity;
  const DataScenes dataScenes;
  const DataVault dataVault;
  const DataAdvert dataAdvert;
  const DataGuild dataGuild;
  const DataShop dataShop;
  const DataFreeBox dataFreeBox;
  const DataSignIn dataSignIn;
  const DataEquip dataEquip;
  const DataHome dataHome;
  const DataWorker dataWorker;
  const DataGameGlobalData globalData;
  const DataAdventure dataAdventure;
  const DataDive dataDive;
  const DataFish dataFish;

  std::unique_ptr<BeanPlayer> beanPlayer;
  std::unique_ptr<BeanShop> beanShop;
  std::unique_ptr<BeanPass> beanPass;
  std::unique_ptr<BeanVault> beanVault;
  std::unique_ptr<BeanEquip> beanEquip;
  std::unique_ptr<BeanHome> beanHome;
  std::unique_ptr<HelperMgr> helperMgr;

  DataEntity dataEntity;
  std::shared_ptr<BeanChapter> beanChapter;
  GameMode gameMode = GameMode::Normal;
  float sceneCoefficient = 1;
  bool isInitData = false;  // a chapter load has finished, and no other is under way

  bool equipBuChang = false;
  base::Signal<> updateTaskHud;
};

}  // namespace ladle::core
