/*
 * Keeps the merchant's stock in one shared service and carries out its sales and ad rewards. Load
 * reads the table and goes on to ResetBeans, which matches the stored goods with the rows, draws
 * what is lacking, saves the result and raises the signal. Restock takes the same path after
 * deleting the stored list. Buy marks the goods through a reference, which has to point into the
 * shared stock for the mark to be saved. The ad count, its waiting time and the pop-up's state are
 * separate preferences.
 */
#include "core/calendar/merchant_mgr.h"

#include <optional>

#include <fmt/core.h>

#include "core/analytics/ork_mgr.h"
#include "core/boxes/box_opening.h"
#include "core/codes/box_type.h"
#include "core/data/data_mgr.h"
#include "core/native/native_bridge.h"
#include "core/records/bean_equip.h"
#include "core/records/bean_player.h"
#include "core/records/beans.h"
#include "core/tables/data_equip.h"
#include "core/tables/table_loader.h"
#include "core/tasks/stored_list.h"
#include "core/utils/find_first.h"
#include "core/utils/random_utils.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/service.h"

namespace ladle::core {
namespace {

constexpr const char* kStockKey = "BeanMerchants";

const engine::IntPref StoredFreeGemsPopUp{"todayAutoOpenGetGreenGemState"};

struct MerchantStall {
  std::vector<GameDatas::EventMerchant> rows;
  std::vector<BeanMerchant> stock;
  base::Signal<> stockChanged;
};

MerchantStall& Stall() { return engine::Service<MerchantStall>(); }

// Nothing if no equipment has the quality that was drawn.
std::optional<BeanMerchant> DrawGoods(const GameDatas::EventMerchant& row) {
  base::Random& random = engine::Rng();
  // The row's group becomes the id by which ResetBeans finds the goods of that row again.
  BeanMerchant goods{.id = row.Group, .type = MerchantGoods{row.ItemType}};
  if (goods.IsEquip()) {
    // A quality's upper bound is left out, unlike an amount's.
    const auto pool =
        DataMgr::dataEquip().GetAllQualityEquips(EquipQuality{random.Range(row.ItemNumMin, row.ItemNumMax)});
    // The row then has no goods in the stock, and the next ResetBeans tries it again.
    if (pool.empty()) return std::nullopt;
    goods.num = Utils::GetRandomElement(pool)->Group;
    // The rate is the whole price here, since `num` holds an id and not an amount to multiply.
    goods.price = static_cast<int>(row.PriceRate);
  } else {
    // One is added so that the maximum itself can be drawn: bounds of 2 and 4 with a redeem rate
    // of 10 give 20, 30 or 40.
    goods.num = random.Range(row.ItemNumMin, row.ItemNumMax + 1) * row.RedeemRate;
    // The rate applies to the redeemed amount and the fraction is dropped: 30 pieces at 0.25 cost
    // 7.
    goods.price = static_cast<int>(row.PriceRate * goods.num);
  }
  return goods;
}

OrkGemType SpendingOn(MerchantGoods goods) {
  switch (goods) {
    case MerchantGoods::Gems:
      return OrkGemType::merchant_get_gem;
    case MerchantGoods::SmallBoxes:
    case MerchantGoods::BigBoxes:
      return OrkGemType::merchant_get_box;
    case MerchantGoods::FurnitureTickets:
      return OrkGemType::merchant_get_ticket;
    case MerchantGoods::PetFood:
      return OrkGemType::merchant_get_petfood;
    default:
      // Equipment ends up here, as does a code that the enum does not name, since the type is cast
      // from the table unchecked.
      return OrkGemType::merchant_get_prop;
  }
}

// A big box before a small one. It stays held while no window can show it.
void OpenHeldBox() {
  for (const BoxType box : {BoxType::BigBox, BoxType::SmallBox}) {
    if (DataMgr::BoxNum(box) > 0) {
      OpenBox(box, BoxFrom::Stock);
      return;
    }
  }
}

void HandOver(const BeanMerchant& goods) {
  switch (goods.type) {
    case MerchantGoods::Gems:
      DataMgr::SetPlayerGems(DataMgr::PlayerGems() + goods.num);
      OrkMgr::Event_gem_get(OrkGemType::event_merchant, goods.num);
      break;
    case MerchantGoods::SmallBoxes:
    case MerchantGoods::BigBoxes: {
      const BoxType box = goods.type == MerchantGoods::BigBoxes ? BoxType::BigBox : BoxType::SmallBox;
      DataMgr::SetBoxNum(box, DataMgr::BoxNum(box) + goods.num);
      // This looks at what is held, not at what was just bought, so buying small boxes opens a big
      // one if one is still waiting.
      OpenHeldBox();
      break;
    }
    case MerchantGoods::Equip1:
    case MerchantGoods::Equip2:
    case MerchantGoods::Equip3: {
      // Buy has made sure that the table holds this id, so the pointer is not tested again.
      const GameDatas::Equip& row = *DataMgr::dataEquip().GetEquip(goods.num);
      DataMgr::beanEquip().AddNewEquip(EquipAttr{.id = row.Group, .quality = row.Quality, .type = row.Type});
      break;
    }
    case MerchantGoods::FurnitureTickets:
      DataMgr::SetPlayerFurnitureTicket(DataMgr::PlayerFurnitureTicket() + goods.num);
      DataMgr::beanPlayer().Save();
      OrkMgr::Event_furniture_get(OrkGemType::merchant_get_ticket, goods.num);
      break;
    case MerchantGoods::PetFood:
      DataMgr::SetPlayerPetFoods(DataMgr::PlayerPetFoods() + goods.num);
      DataMgr::beanPlayer().Save();
      break;
  }
}

}  // namespace

void MerchantMgr::Load() {
  Stall().rows = LoadDatas<GameDatas::EventMerchant>("EventMerchant/EventMerchant");
  // The rows must be in place by now: without them each stored item would count as unknown and be
  // dropped.
  ResetBeans();
}

void MerchantMgr::ResetBeans() {
  std::vector<BeanMerchant> stored = LoadList<BeanMerchant>(kStockKey);
  MerchantStall& stall = Stall();
  DropUnknown(
      kStockKey, "merchant row", stored,
      [&stall](const BeanMerchant& goods) {
        return FindFirst(stall.rows, &GameDatas::EventMerchant::Group, goods.id);
      },
      &BeanMerchant::id);
  // An item that is gone from the tables gives way to a fresh draw.
  DropUnknown(
      kStockKey, "item", stored,
      [](const BeanMerchant& goods) { return !goods.IsEquip() || DataMgr::dataEquip().GetEquip(goods.num); },
      &BeanMerchant::num);
  // References taken from GetMerchantBeans end here, so their holders must fetch them again after
  // the signal.
  stall.stock.clear();
  // Going by the rows gives the stock the table's order and at most one item for each row. A kept
  // item keeps its price and its bought mark, so a reload does not draw it again.
  for (const GameDatas::EventMerchant& row : stall.rows) {
    if (const BeanMerchant* kept = FindFirst(stored, &BeanMerchant::id, row.Group)) {
      stall.stock.push_back(*kept);
    } else if (const std::optional<BeanMerchant> drawn = DrawGoods(row)) {
      stall.stock.push_back(*drawn);
    }
  }
  // Fresh draws are stored at once, or the next start would draw different goods.
  SaveMerchantBean();
  stall.stockChanged.Raise();
}

void MerchantMgr::Restock() {
  // With nothing stored, each row counts as lacking, so the whole stock is drawn anew and
  // unbought.
  engine::Prefs().DeleteKey(kStockKey);
  ResetBeans();
}

void MerchantMgr::SaveMerchantBean() { SaveAttribute(kStockKey, Stall().stock); }

base::Signal<>& MerchantMgr::onStockChanged() { return Stall().stockChanged; }

// This is the live stock, not a copy: a change made through it is lost at the next ResetBeans
// unless SaveMerchantBean follows.
std::vector<BeanMerchant>& MerchantMgr::GetMerchantBeans() { return Stall().stock; }

const GameDatas::EventMerchant* MerchantMgr::GetMerchantData(int group) {
  return FindFirst(Stall().rows, &GameDatas::EventMerchant::Group, group);
}

bool MerchantMgr::Buy(BeanMerchant& goods) {
  // A stock kept from before the tables changed may name equipment that is no more.
  const bool gone = goods.IsEquip() && !DataMgr::dataEquip().GetEquip(goods.num);
  // A balance equal to the price is enough: 20 gems buy goods at 20 and leave 0.
  if (goods.isBuy || gone || DataMgr::PlayerMerchantGems() < goods.price) return false;
  // A purchase ends the pop-up's offer until InitNewDayData sets it back.
  SetTodayAutoOpenGetGreenGemState(FreeGemsPopUp::DoneForToday);
  DataMgr::SetPlayerMerchantGems(DataMgr::PlayerMerchantGems() - goods.price);
  // Paid and marked before HandOver, which may open a box, so whatever that sets off already finds
  // the goods sold.
  goods.isBuy = 1;
  OrkMgr::Event_green_gem_use(SpendingOn(goods.type), goods.price);
  HandOver(goods);
  // The balance, the goods and the stock are stored in the same frame.
  DataMgr::beanPlayer().Save();
  if (goods.IsEquip()) DataMgr::beanEquip().Save();
  SaveMerchantBean();
  return true;
}

void MerchantMgr::InitNewDayData() {
  // The waiting time is left alone, so an ad watched just before the new day still holds back the
  // next one.
  todayAdsRewardTimes.Set(GetAdsRewardTimesMax);
  SetTodayAutoOpenGetGreenGemState(FreeGemsPopUp::NotVisited);
}

FreeGemsPopUp MerchantMgr::todayAutoOpenGetGreenGemState() {
  return FreeGemsPopUp{StoredFreeGemsPopUp.Get()};
}

void MerchantMgr::SetTodayAutoOpenGetGreenGemState(FreeGemsPopUp state) {
  StoredFreeGemsPopUp.Set(static_cast<int>(state));
}

std::string MerchantMgr::GetTodayAdsTime() {
  return fmt::format("({}/{})", todayAdsRewardTimes.Get(), GetAdsRewardTimesMax);
}

bool MerchantMgr::IsAdRewardDue() {
  // The end of the wait counts as over: after a reward at 12:00 the next is due from exactly
  // 12:05.
  return todayAdsRewardTimes.Get() > 0 && NativeBridge::Now() >= dtAdsMerchantGemCdTime.Get();
}

void MerchantMgr::GetReward() {
  todayAdsRewardTimes.Set(todayAdsRewardTimes.Get() - 1);
  // A reward from the pop-up restarts the wait as well, so the window's button has to wait after
  // either.
  dtAdsMerchantGemCdTime.Set(NativeBridge::Now().AddMinutes(adsIntervalTime));
  DataMgr::SetPlayerMerchantGems(DataMgr::PlayerMerchantGems() + RewardMerchantGems);
  DataMgr::beanPlayer().Save();
  OrkMgr::Event_green_gem_get(OrkGemType::event_merchant, RewardMerchantGems, AdsPage::event_merchant);
}

bool MerchantMgr::ClaimAdReward() {
  if (!IsAdRewardDue()) return false;
  GetReward();
  return true;
}

}  // namespace ladle::core
