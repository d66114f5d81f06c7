/*
 * Turns a paid product into its goods. Two roads lead to Grant: GetReward, for a payment that is
 * being handed out now, and Repair, for one that is delivered late. GetReward must first claim the
 * product through BillingManager::TakeDelivery, so when several rows answer one payment a single
 * one pays out. Grant adds the goods by product type, sets the flags and saves, and only then is
 * the purchase reported as delivered. The visible part follows separately: GetReward leaves it to
 * PurchaseSuccess, after the success window, while Repair sends its own notices.
 */
#include "core/billing/purchase_reward.h"

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

#include "base/log.h"
#include "base/text.h"
#include "core/analytics/ork_mgr.h"
#include "core/billing/billing_manager.h"
#include "core/calendar/adventure_mgr.h"
#include "core/calendar/game_event_mgr.h"
#include "core/codes/box_type.h"
#include "core/codes/vault_group.h"
#include "core/data/data_mgr.h"
#include "core/data/feature_state.h"
#include "core/native/native_bridge.h"
#include "core/notify/change_notify.h"
#include "core/records/bean_equip.h"
#include "core/records/bean_pass.h"
#include "core/records/bean_player.h"
#include "core/records/bean_shop.h"
#include "core/records/bean_vault.h"
#include "core/requests/requests.h"
#include "core/requests/store_requests.h"
#include "core/settings/game_setting.h"
#include "core/summer/bean_summer_pass_mgr.h"
#include "core/summer/summer_event_mgr.h"
#include "core/tables/data_equip.h"
#include "core/tables/data_shop.h"
#include "core/tables/data_worker.h"

namespace ladle::core {
namespace {

using GameDatas::Shop;

// With this code the second number is the id of an equipment row and not a count: "-1,12" adds one
// piece of equipment 12.
constexpr int kEquipmentEntry = -1;
// The special worker's products, lowest level first; the last one brings the highest.
constexpr int kWorkerProducts[] = {39, 40, 41, 42, 43};
constexpr int kDailyDealProducts[] = {7, 17, 18, 19};
// An event's offer and its big offer set different flags, so a new product has to join the
// matching list or its purchase leaves no mark.
constexpr int kEventOfferProducts[] = {15, 23, 28, 35, 52};
constexpr int kBigEventOfferProducts[] = {16, 24, 29, 36, 53};

// Takes the codes from SmallBox to SummerBox, both included, as one run with FreeBox cut out, so
// it depends on the numeric order of BoxType.
bool IsBoxCode(int code) {
  return code >= static_cast<int>(BoxType::SmallBox) && code <= static_cast<int>(BoxType::SummerBox) &&
         code != static_cast<int>(BoxType::FreeBox);
}

template <std::size_t N>
bool IsIn(const int (&products)[N], int purchaseId) {
  return std::ranges::find(products, purchaseId) != std::end(products);
}

void AddGems(std::int64_t gems, const std::string& name) {
  DataMgr::SetPlayerGems(DataMgr::PlayerGems() + gems);
  OrkMgr::Event_gem_get(OrkGemType::purchase, static_cast<double>(gems), AdsPage::None, name);
}

// A code that is neither equipment nor a box is passed over, and an unknown equipment id only logs
// a warning, so the remaining entries are still added.
void AddItems(const Shop& shop) {
  for (const auto& [code, count] : PurchaseEntries(shop.ItemNum)) {
    if (code == kEquipmentEntry) {
      if (const GameDatas::Equip* row = DataMgr::dataEquip().GetEquip(count)) {
        DataMgr::beanEquip().AddNewEquip(*row, /*isBlueprint=*/false);
      } else {
        base::LogWarning("Product {} names no item {}", shop.Group, count);
      }
    } else if (IsBoxCode(code)) {
      const auto box = static_cast<BoxType>(code);
      DataMgr::SetBoxNum(box, DataMgr::BoxNum(box) + count);
    }
  }
}

void AddCurrencies(const Shop& shop) {
  for (const auto& [code, count] : PurchaseEntries(shop.OtherCurrency)) {
    // There is no default case: an unknown code adds nothing. Of these currencies only the
    // furniture tickets are reported to analytics here.
    switch (static_cast<PurchaseCurrency>(code)) {
      case PurchaseCurrency::FurnitureTickets:
        DataMgr::SetPlayerFurnitureTicket(DataMgr::PlayerFurnitureTicket() + count);
        OrkMgr::Event_furniture_get(OrkGemType::purchase, count);
        break;
      case PurchaseCurrency::PetFood:
        DataMgr::SetPlayerPetFoods(DataMgr::PlayerPetFoods() + count);
        break;
      case PurchaseCurrency::GoldKeys:
        AdventureMgr::AdventureGoldKeyNum.Set(AdventureMgr::AdventureGoldKeyNum.Get() + count);
        break;
      case PurchaseCurrency::NormalBait:
        SummerEventMgr::AddSummerItemNum(SummerItem::NormalBait, count);
        break;
      case PurchaseCurrency::PremiumBait:
        SummerEventMgr::AddSummerItemNum(SummerItem::PremiumBait, count);
        break;
      case PurchaseCurrency::Oxygen:
        SummerEventMgr::AddSummerItemNum(SummerItem::Oxygen, count);
        break;
    }
  }
}

void MarkPass(int purchaseId) {
  if (purchaseId == kSummerSilverPassProduct)
    return BeanSummerPassMgr::SetPassBuy(OrkGemType::summer_silver_pass);
  if (purchaseId == kSummerGoldPassProduct)
    return BeanSummerPassMgr::SetPassBuy(OrkGemType::summer_gold_pass);
  // Tests whether a city was found, not its number, so city 0 gets its pass too. A product that is
  // no pass marks nothing.
  if (const auto city = IPurchaseReward::PassCity(purchaseId)) DataMgr::beanPass().SetPassBuy(*city);
}

// A late product of a lower level leaves a higher one as it is.
void RaiseSpecialWorker(int purchaseId) {
  const auto* found = std::ranges::find(kWorkerProducts, purchaseId);
  if (found == std::end(kWorkerProducts)) return;
  const bool isTop = found == std::prev(std::end(kWorkerProducts));
  // The level is the place in the list counted from one: 39 gives 1 and 42 gives 4, while 43 takes
  // the highest level in the worker table. If the worker is at 4 and product 40 arrives late,
  // max(4, 2) keeps 4.
  const int lv = isTop ? DataMgr::dataWorker().GetWorkerLvMax()
                       : static_cast<int>(std::distance(std::begin(kWorkerProducts), found)) + 1;
  BeanPlayer& player = DataMgr::beanPlayer();
  player.SetSpecialWorkerLv(std::max(player.SpecialWorkerLv(), lv));
}

// Grant calls this for every product on both roads, so a repaired purchase sets the same flags as
// a normal one.
void SetOfferFlags(int purchaseId) {
  if (IsIn(kDailyDealProducts, purchaseId))
    DataMgr::beanPlayer().SetBuyDailyDealState(DailyDealState::Handled);
  if (purchaseId == kNoAdsProduct) {
    DataMgr::beanPlayer().SetIsNoAds(true);
    DataMgr::beanVault().SetVaultSkillLvToMax(VaultGroup::AdBoostTime);
  }
  if (IsIn(kEventOfferProducts, purchaseId)) GameEventMgr::BuyEventOfferState.Set(true);
  if (IsIn(kBigEventOfferProducts, purchaseId)) GameEventMgr::BuyBigEventOfferState.Set(true);
}

const std::string& NameOf(int purchaseId) {
  // Static because a reference is returned; a local string would be gone before the caller could
  // read it.
  static const std::string kNone;
  const PurchaseData* product = BillingManager::FindById(purchaseId);
  return product ? product->name : kNone;
}

}  // namespace

// Reads "code,count" pairs parted by semicolons: "3,2;-1,15" gives {3, 2} and {-1, 15}. A piece
// without exactly two parts, or with a part that is no number, is dropped without a message and
// the others are kept.
std::vector<PurchaseEntry> PurchaseEntries(const std::string& list) {
  std::vector<PurchaseEntry> entries;
  if (list.empty()) return entries;
  for (const std::string& item : base::Split(list, ';')) {
    const std::vector<std::string> parts = base::Split(item, ',');
    const auto code = base::TryParseInt(parts.front());
    const auto count = parts.size() == 2 ? base::TryParseInt(parts.back()) : std::nullopt;
    if (code && count) entries.push_back({*code, *count});
  }
  return entries;
}

// The claim goes by `sku` but the goods by `purchaseId`, so the caller must pass both from the
// same product.
void IPurchaseReward::GetReward(int purchaseId, const std::string& sku, std::function<void()> callback) {
  const Shop* shop = DataMgr::dataShop().GetShop(purchaseId);
  // Checked before the claim, so that a product without a shop row stays pending and
  // SuccessCallBack can put it up for repair.
  if (!shop) return base::LogWarning("There is no product {} to deliver", purchaseId);
  if (!BillingManager::TakeDelivery(sku)) return;
  Grant(*shop, Road::Normal);
  // Comes after Grant, which ends by saving, so the purchase is not closed ahead of its reward.
  NativeBridge::OnPayDelivered(sku);
  // Holds its own copy of the row, since it may run long after this call has returned. The request
  // below gets a copy of the closure in turn, which keeps this one usable if no window opens.
  auto followUp = [shop = *shop, callback = std::move(callback)] {
    PurchaseSuccess(shop);
    if (callback) callback();
  };
  // With no window to confirm, what would follow it follows at once.
  if (!Open(PurchaseSuccRequest{purchaseId, followUp})) followUp();
}

// Makes no claim and has no guard against repetition: each call grants the product again, so it
// must be called once for each payment. False means that nothing was granted.
bool IPurchaseReward::Repair(const std::string& sku) {
  const PurchaseData* product = BillingManager::Find(sku);
  const Shop* shop = product ? DataMgr::dataShop().GetShop(product->purchaseId) : nullptr;
  if (!shop) {
    base::LogError("The purchase {} to repair is not sold", sku);
    NativeBridge::OnPayDelivered(sku);
    return false;
  }
  Grant(*shop, Road::Repair);
  NativeBridge::OnPayDelivered(sku);
  // The notices go out whatever the product was, because PurchaseSuccess, which picks them by
  // type, does not run on this road.
  ChangeNotify::OnDataChangeHandle(ChangeNotifys::GemChange);
  ChangeNotify::OnDataChangeHandle(ChangeNotifys::BoxChange);
  ChangeNotify::OnDataChangeHandle(ChangeNotifys::PetFoodChange);
  ChangeNotify::OnDataChangeHandle(ChangeNotifys::FurTicketChange);
  ChangeNotify::OnDataChangeHandle(ChangeNotifys::GoldKeyChange);
  return true;
}

void IPurchaseReward::Grant(const Shop& shop, Road road) {
  const std::string& name = NameOf(shop.Group);
  // For furniture tickets and gold keys this same column holds the number of tickets or keys.
  const auto gems = static_cast<std::int64_t>(shop.GemsNum);
  switch (TypeOf(shop)) {
    case ProductType::Gems:
      AddGems(gems, name);
      break;
    case ProductType::Pack:
    case ProductType::BoxPack:
      // A pack may hold no gems, and then no gem event is sent for it.
      if (gems > 0) AddGems(gems, name);
      AddItems(shop);
      AddCurrencies(shop);
      break;
    case ProductType::PiggyBank:
      // A late delivery cannot know what the jar held when it was bought, so it pays the jar's most.
      if (road == Road::Repair) {
        AddGems(PiggyBankMax(shop.Group), name);
      } else {
        // The jar is paid out before it is emptied, as the amount is read from the jar itself. The
        // repair road touches neither the jar nor its level, since the player may already be
        // filling another.
        AddGems(PiggyBankHasNum.Get(), name);
        PiggyBankHasNum.Set(0);
        // The next jar is stored with the gems of this one, so that a game that dies before the success
        // window is confirmed never sells this jar again.
        if (BeanShop::PiggyBankLv() < BeanShop::kMaxPiggyBankLv) base::LogDebug("小猪升级!!!");
        BeanShop::SetPiggyBankLv(std::min(BeanShop::PiggyBankLv() + 1, BeanShop::kMaxPiggyBankLv));
      }
      break;
    case ProductType::Pass:
      MarkPass(shop.Group);
      break;
    case ProductType::FurnitureTickets:
      DataMgr::SetPlayerFurnitureTicket(DataMgr::PlayerFurnitureTicket() + static_cast<int>(gems));
      OrkMgr::Event_furniture_get(OrkGemType::purchase, static_cast<int>(gems));
      break;
    case ProductType::SpecialWorker:
      RaiseSpecialWorker(shop.Group);
      break;
    case ProductType::GoldKeys:
      AdventureMgr::AdventureGoldKeyNum.Set(AdventureMgr::AdventureGoldKeyNum.Get() + static_cast<int>(gems));
      break;
    // Nothing is added for these two; they only go through the steps after the switch.
    case ProductType::DoubleProfit:
    case ProductType::SoldForGems:
      break;
  }
  SetOfferFlags(shop.Group);
  // A product whose Reuse is 1 is not marked as bought. The flags and this mark are set before
  // SaveGame so that the same save holds them and the goods.
  if (shop.Reuse != 1) DataMgr::SetPurchaseBuy(shop.Group);
  DataMgr::SaveGame();
}

// Grants no goods, as Grant has already added and saved them; this only opens boxes and tells the
// listeners. GemChange is sent at the end for every type, even those without a case of their own.
void IPurchaseReward::PurchaseSuccess(const Shop& shop) {
  switch (TypeOf(shop)) {
    case ProductType::Pack:
    case ProductType::BoxPack:
      for (const PurchaseEntry& entry : PurchaseEntries(shop.ItemNum)) {
        // Called once for each box entry in the list, whatever its count.
        if (IsBoxCode(entry.code)) DataMgr::OpenBox(false);
      }
      ChangeNotify::OnDataChangeHandle(ChangeNotifys::FurTicketChange);
      ChangeNotify::OnDataChangeHandle(ChangeNotifys::PetFoodChange);
      ChangeNotify::OnDataChangeHandle(ChangeNotifys::GoldKeyChange);
      break;
    case ProductType::PiggyBank:
      ChangeNotify::OnDataChangeHandle(ChangeNotifys::UpdatePiggyBankState);
      break;
    case ProductType::FurnitureTickets:
      ChangeNotify::OnDataChangeHandle(ChangeNotifys::FurTicketChange);
      break;
    case ProductType::GoldKeys:
      ChangeNotify::OnDataChangeHandle(ChangeNotifys::GoldKeyChange);
      break;
    default:
      break;
  }
  ChangeNotify::OnDataChangeHandle(ChangeNotifys::GemChange);
}

// The city is the product's place in kAreaPassProducts, counted from zero, so the third product
// gives 2. Reordering that list would hand passes to other cities.
std::optional<int> IPurchaseReward::PassCity(int purchaseId) {
  const auto* found = std::ranges::find(kAreaPassProducts, purchaseId);
  if (found == std::end(kAreaPassProducts)) return std::nullopt;
  return static_cast<int>(std::distance(std::begin(kAreaPassProducts), found));
}

int IPurchaseReward::PiggyBankMax(int purchaseId) {
  const auto* found = std::ranges::find(kPiggyBankProducts, purchaseId);
  const std::vector<int>& ceilings = Settings().piggyBankMax;
  const auto lv = static_cast<std::size_t>(std::distance(std::begin(kPiggyBankProducts), found));
  // The product's place in its list is also the index of its ceiling, so the second jar reads
  // ceilings[1]. An unknown product, or a settings list too short for it, gives 0 before the list
  // is indexed, and a late jar then pays no gems.
  return found == std::end(kPiggyBankProducts) || lv >= ceilings.size() ? 0 : ceilings[lv];
}

}  // namespace ladle::core
