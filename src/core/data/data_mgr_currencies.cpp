// What the player owns: currencies and one-time products.
#include "core/analytics/ork_mgr.h"
#include "core/data/data_mgr.h"
#include "core/data/game_state.h"
#include "core/notify/change_notify.h"

namespace ladle::core {

Long3 DataMgr::PlayerGold() { return HasChapter() ? beanChapter().GetPlayerGold() : Long3::zero; }

// Reading gold without a chapter gives zero, but writing it throws std::logic_error, as
// beanChapter() does.
void DataMgr::SetPlayerGold(const Long3& gold) {
  beanChapter().SetPlayerGolds(gold);
  ChangeNotify::OnDataChangeHandle(ChangeNotifys::GoldChange);
}

void DataMgr::GrantPlayerGold(const Long3& gold) {
  SetPlayerGold(PlayerGold() + gold);
  // Saves the chapter's record directly, not through SaveGame, which may decline to save.
  beanChapter().Save();
}

std::int64_t DataMgr::PlayerGems() { return beanPlayer().PlayerGems(); }

// Takes the new total and works out the step for the analytics: going from 100 to 70 reports 30
// used, from 70 to 100 reports 30 gained. An equal total reports neither, but is still written and
// sent as the last known amount.
void DataMgr::SetPlayerGems(std::int64_t gems) {
  // Must be read before the write below, or the difference would be 0.
  const std::int64_t before = PlayerGems();
  if (gems > before) {
    OrkMgr::Event_UserAdd(UserAdd::total_get_gem, gems - before);
  } else if (gems < before) {
    OrkMgr::Event_UserAdd(UserAdd::total_use_gem, before - gems);
    OrkMgr::OnAttributionEvent(Attribution::Event_1_usegems_act);
    OrkMgr::OnAttributionEvent(Attribution::Event_2_usegems_act);
  }
  beanPlayer().SetPlayerGems(gems);
  OrkMgr::Event_UserSet(UserSet::last_gem, gems);
}

std::int64_t DataMgr::PlayerMerchantGems() { return beanPlayer().PlayerMerchantGems(); }

// Unlike the gems above, these report no gain or use to the analytics.
void DataMgr::SetPlayerMerchantGems(std::int64_t gems) {
  beanPlayer().SetPlayerMerchantGems(gems);
  ChangeNotify::OnDataChangeHandle(ChangeNotifys::MerchantGemChange);
}

std::int64_t DataMgr::PlayerPetFoods() { return beanPlayer().PlayerPetFoods(); }

void DataMgr::SetPlayerPetFoods(std::int64_t food) {
  beanPlayer().SetPlayerPetFoods(food);
  ChangeNotify::OnDataChangeHandle(ChangeNotifys::PetFoodChange);
}

int DataMgr::PlayerFurnitureTicket() { return beanPlayer().PlayerFurnitureTicket(); }

void DataMgr::SetPlayerFurnitureTicket(int tickets) { beanPlayer().SetPlayerFurnitureTicket(tickets); }

bool DataMgr::IsPurchaseBuy(int purchaseId) { return beanShop().GetPurchaseIsBuy(purchaseId); }

// Saved at once, so that a one-time product does not wait for the next general save.
void DataMgr::SetPurchaseBuy(int purchaseId) {
  beanShop().SetPurchaseBuy(purchaseId);
  beanShop().Save();
}

bool DataMgr::IsPurchaseAllDailyPack() { return beanShop().IsPurchaseAllDailyPack(); }

void DataMgr::DebugAddAllEquips() {
  for (const GameDatas::Equip& row : dataEquip().AllEquip())
    beanEquip().AddNewEquip(row, /*isBlueprint=*/true);
  // One save after the loop covers every item added.
  beanEquip().Save();
}

}  // namespace ladle::core
