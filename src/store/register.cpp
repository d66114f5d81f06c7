/*
 * Ties the names of the store's row templates and windows to the classes that drive them, then
 * brings up the support desk. Rows go into the engine's template library and windows into the
 * shell's registry, some of them with a function that makes a request for the window.
 */
#include "store/register.h"

#include "core/billing/billing_manager.h"
#include "core/data/data_mgr.h"
#include "engine/runtime/service.h"
#include "engine/templates/templates.h"
#include "shell/windows/window_registry.h"
#include "store/offers/event_bundles_window.h"
#include "store/offers/offer_windows.h"
#include "store/offers/speed_up_window.h"
#include "store/pass/pass_window.h"
#include "store/piggy/piggy_bank_views.h"
#include "store/purchase/purchase_succ_window.h"
#include "store/purchase/repair_purchase_window.h"
#include "store/rows/gem_rows.h"
#include "store/rows/package_rows.h"
#include "store/rows/set_event_icon_ctr.h"
#include "store/shop/gift_carousel.h"
#include "store/shop/shop_window.h"
#include "store/support/support_desk.h"

namespace ladle::store {
namespace {

// Purchase ids for the requests made below. Both have a row in the picture table of
// ProductPicture, where 10 and 55 each give the gift.
constexpr int kSamplePack = 10;
constexpr int kSampleRepair = 55;

}  // namespace

// Each string is the key for its class and repeats the class name, so renaming a class means
// changing its key here and wherever that key is used. A new row or window of the store needs its
// own line.
void RegisterStore() {
  engine::TemplateLibrary& templates = engine::Templates();
  templates.Register<ItemPurchaseCtr>("ItemPurchaseCtr");
  templates.Register<ItemPackagePurchaseCtr>("ItemPackagePurchaseCtr");
  templates.Register<ItemEventPackagePurchaseCtr>("ItemEventPackagePurchaseCtr");
  templates.Register<ItemNoadsPackagePurchaseCtr>("ItemNoadsPackagePurchaseCtr");
  templates.Register<ItemEquipPackagePurchaseCtr>("ItemEquipPackagePurchaseCtr");
  templates.Register<ItemUpgradeWorkerPurchaseCtr>("ItemUpgradeWorkerPurchaseCtr");
  templates.Register<ItemShopBoostCtr>("ItemShopBoostCtr");
  templates.Register<ItemShopCashCtr>("ItemShopCashCtr");
  templates.Register<ItemShopBoxCtr>("ItemShopBoxCtr");
  templates.Register<ItemShopEventBoxCtr>("ItemShopEventBoxCtr");
  templates.Register<ItemShopFreeBoxCtr>("ItemShopFreeBoxCtr");
  templates.Register<ItemPiggyBankCtr>("ItemPiggyBankCtr");
  templates.Register<ItemPointCtr>("ItemPointCtr");
  templates.Register<SetEventIconCtr>("SetEventIconCtr");

  // The function beside the name builds a request that carries data: this window needs a purchase
  // id and the next one a store id. It runs when it is called and not during registration, so
  // registering looks up no product.
  shell::RegisterWindow<PurchaseSuccWindow>(
      "PurchaseSuccWindow", [] { return core::PurchaseSuccRequest{.purchaseId = kSamplePack}; });
  shell::RegisterWindow<RepairPurchaseWindow>("RepairPurchaseWindow", [] {
    return core::PurchaseRepairRequest{core::BillingManager::FindById(kSampleRepair)->sku};
  });
  shell::RegisterWindow<ShopWindow>("ShopWindow");
  shell::RegisterWindow<PiggyBankWindow>("PiggyBankWindow");
  shell::RegisterWindow<PiggyBankHelpWindow>("PiggyBankHelpWindow");
  // The end time is set up before the request is returned, so it is in place by the time the
  // window gets that request.
  shell::RegisterWindow<StarterPackageWindow>("StarterPackageWindow", [] {
    core::DataMgr::InitNoobPackEndTime();
    return core::StarterPackageRequest{};
  });
  shell::RegisterWindow<AdvancedPackageWindow>("AdvancedPackageWindow");
  shell::RegisterWindow<SupremePackageWindow>("SupremePackageWindow");
  shell::RegisterWindow<NoadsPackageWindow>("NoadsPackageWindow");
  shell::RegisterWindow<DailyPackageWindow>("DailyPackageWindow");
  shell::RegisterWindow<DailyOfferWindow>("DailyOfferWindow");
  shell::RegisterWindow<EventOfferPackageWindow>("EventOfferPackageWindow");
  shell::RegisterWindow<BigEventOfferPackageWindow>("BigEventOfferPackageWindow");
  shell::RegisterWindow<FurTicketPackageWindow>("FurTicketPackageWindow");
  shell::RegisterWindow<EventBundlesWindow>("EventBundlesWindow");
  shell::RegisterWindow<SpeedUpWindow>("SpeedUpWindow");
  shell::RegisterWindow<PassWindow>("PassWindow");
  // No result is used; the call is there so that the desk exists to answer its request.
  engine::Service<SupportDesk>();
}

}  // namespace ladle::store
