/*
 * Gives a product its picture, its flying icons and its listed name. The picture is found by
 * purchase id, the flights by the type of the shop row, and the name by going from store id to
 * purchase id to shop row. The functions share only constant tables, and an unmatched product gets
 * a gift picture, an empty name or no flight.
 */
#include "store/purchase/purchase_effects.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "base/format.h"
#include "core/billing/billing_manager.h"
#include "core/billing/purchase_reward.h"
#include "core/data/data_mgr.h"
#include "core/tables/data_shop.h"
#include "shell/feedback/ui_fly_mgr.h"
#include "shell/texts/text.h"

namespace ladle::store {
namespace {

using shell::ResType;
using shell::UIFlyMgr;

struct Picture {
  int purchaseId;
  const char* sprite;
};

// Searched by id from the front, so rows may stand in any order and ids may have gaps, but a
// second row with the same id would never be reached.
constexpr Picture kPictures[] = {
    {0, "icons/gem_big"}, {1, "icons/gems"},    {2, "icons/gems"},    {3, "icons/gems"},
    {4, "icons/gems"},    {5, "icons/gems"},    {6, "icons/coins"},   {7, "icons/gift"},
    {10, "icons/gift"},   {11, "icons/gift"},   {12, "icons/crown"},  {13, "icons/no_ads"},
    {14, "icons/piggy"},  {20, "icons/piggy"},  {21, "icons/piggy"},  {17, "icons/gift"},
    {18, "icons/gift"},   {19, "icons/gift"},   {30, "icons/ticket"}, {31, "icons/ticket"},
    {32, "icons/ticket"}, {33, "icons/ticket"}, {44, "icons/paw"},    {47, "icons/key"},
    {48, "icons/key"},    {49, "icons/key"},    {54, "icons/gift"},   {55, "icons/gift"},
    {56, "icons/medal"},  {57, "icons/crown"},
};

constexpr int kWorkerProducts[] = {39, 40, 41, 42, 43};

// The shop's types whose name is said with their amount: gems, furniture tickets and gold keys.
constexpr int kCountedTypes[] = {0, 8, 10};

}  // namespace

std::string ProductPicture(int purchaseId) {
  // Passes are asked about before the tables, so a city's pass gets the crown without needing a
  // row.
  if (core::IPurchaseReward::PassCity(purchaseId)) return "icons/crown";
  if (std::ranges::find(kWorkerProducts, purchaseId) != std::end(kWorkerProducts)) return "icons/chef_hat";
  const auto* found = std::ranges::find(kPictures, purchaseId, &Picture::purchaseId);
  return found == std::end(kPictures) ? "icons/gift" : found->sprite;
}

// Tickets and keys end after their one flight. The gem flight does not end the function: a pack
// with 500 gems and some pet food flies gems here, then pet food in the loop below.
void PlayPurchaseFlies(const core::GameDatas::Shop& shop) {
  using core::ProductType;
  const ProductType type = core::TypeOf(shop);
  if (type == ProductType::FurnitureTickets) return UIFlyMgr::CreatFlyRes(ResType::FurnitureTicket);
  if (type == ProductType::GoldKeys) return UIFlyMgr::CreatFlyGoldKey({}, true, UIFlyMgr::kBurstCount);
  if (type == ProductType::Gems || type == ProductType::PiggyBank || shop.GemsNum > 0)
    UIFlyMgr::CreatFlyRes(ResType::Gem);
  if (type != ProductType::Pack && type != ProductType::BoxPack) return;
  for (const auto& [code, count] : core::PurchaseEntries(shop.OtherCurrency)) {
    // Codes without a case fly nothing. Bait and oxygen pass on the granted count, while the
    // others use a fixed burst whatever the amount.
    switch (static_cast<core::PurchaseCurrency>(code)) {
      case core::PurchaseCurrency::FurnitureTickets:
        UIFlyMgr::CreatFlyFurnitureTicket({}, false, UIFlyMgr::kBurstCount);
        break;
      case core::PurchaseCurrency::PetFood:
        UIFlyMgr::CreatFlyPetFood({}, UIFlyMgr::kBurstCount);
        break;
      case core::PurchaseCurrency::GoldKeys:
        UIFlyMgr::CreatFlyGoldKey({}, true, UIFlyMgr::kBurstCount);
        break;
      case core::PurchaseCurrency::NormalBait:
        UIFlyMgr::CreateSummerFly(ResType::BaitNormal, {}, count);
        break;
      case core::PurchaseCurrency::PremiumBait:
        UIFlyMgr::CreateSummerFly(ResType::BaitPremium, {}, count);
        break;
      case core::PurchaseCurrency::Oxygen:
        UIFlyMgr::CreateSummerFly(ResType::Oxygen, {}, count);
        break;
    }
  }
}

std::string ProductName(std::string_view sku) {
  const core::PurchaseData* product = core::BillingManager::Find(sku);
  const core::GameDatas::Shop* shop =
      product ? core::DataMgr::dataShop().GetShop(product->purchaseId) : nullptr;
  // Covers both an id unknown to billing and a product without a shop row.
  if (!shop) return {};
  std::string name = shell::Text(shop->NameKey);
  if (std::ranges::find(kCountedTypes, shop->Type) == std::end(kCountedTypes)) return name;
  return base::Format("{0:N0} {1}", static_cast<std::int64_t>(shop->GemsNum), name);
}

}  // namespace ladle::store
