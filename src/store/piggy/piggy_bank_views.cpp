/*
 * Draws the piggy bank from the stored gem count and bank level, and sells the product of that
 * level. The level picks the product and the skin; the gem count decides whether paying is allowed
 * and which clip plays. The view keeps no copy of either, so UpdateHud can run at any moment and
 * shows the current state. The window passes its showing, hiding and purchases on to OrkPopPack,
 * which times them from the last showing.
 */
#include "store/piggy/piggy_bank_views.h"

#include <algorithm>
#include <cmath>

#include "core/analytics/ork_mgr.h"
#include "core/billing/billing_manager.h"
#include "core/billing/purchase_reward.h"
#include "core/data/data_mgr.h"
#include "core/data/piggy_bank.h"
#include "core/native/native_bridge.h"
#include "core/records/bean_shop.h"
#include "core/settings/game_setting.h"
#include "core/tables/data_shop.h"
#include "core/utils/text_utils.h"
#include "engine/draw/rig.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "shell/texts/text.h"

namespace ladle::store {
namespace {

// Indexed by Level(), as core::kPiggyBankProducts is, so both tables must keep the order of the
// levels, starting at 0.
constexpr const char* kPigSkins[] = {"putong", "yin", "jin"};

int Level() { return core::BeanShop::PiggyBankLv(); }
int PurchaseId() { return core::kPiggyBankProducts[Level()]; }
int Gems() { return core::PiggyBankHasNum.Get(); }
bool CanPay() { return Gems() >= core::Settings().piggyBankMin; }

const char* PigClip() {
  if (!CanPay()) return "kong";
  return core::IsPiggyBankFull() ? "man" : "daiji";
}

}  // namespace

// Returns a reference, so the fallback is a static string that outlives the call.
const std::string& ItemPiggyBankCtr::Sku() const {
  static const std::string kNone;
  const core::PurchaseData* product = core::BillingManager::FindById(PurchaseId());
  return product ? product->sku : kNone;
}

void ItemPiggyBankCtr::OnCreate() {
  OnClick("btBuy", &ItemPiggyBankCtr::OnPay);
  OnClick("btHelp", [] { core::Open(core::PiggyBankHelpRequest{}); });
}

// Connected here and dropped in OnDisable, so only an enabled view answers a delivery.
void ItemPiggyBankCtr::OnEnable() {
  delivery_ =
      core::BillingManager::paySuccessCallBack().Connect([this](const std::string& sku) { Purchased(sku); });
  UpdateHud();
}

void ItemPiggyBankCtr::UpdateHud() {
  const int minimum = core::Settings().piggyBankMin;
  const int maximum = core::PiggyBankCapacity();
  auto& bar = Find<engine::Slider>("iProgress");
  bar.SetValue(static_cast<float>(Gems()) / static_cast<float>(maximum));
  // The mark sits at the minimum's share of the bar: with a minimum of 300, a capacity of 1000 and
  // a bar 400 wide, it stands at 120.
  Find("rectStartLine")
      .SetAnchoredPosition(
          {bar.GetNode().Size().x * static_cast<float>(minimum) / static_cast<float>(maximum), 0});
  SetText("tGemsMin", std::to_string(minimum));
  SetText("tGemsMax", std::to_string(maximum));
  SetText("tCurrGems", std::to_string(Gems()));
  if (const core::PurchaseData* product = core::BillingManager::FindById(PurchaseId())) {
    SetText("tPrice", product->locationDisplayPrice());
    SetText("tOrgPrice", product->locationDisplayOriginalPrice());
  }
  // A product without a shop row counts as having no discount, which hides the badge.
  const core::GameDatas::Shop* shop = core::DataMgr::dataShop().GetShop(PurchaseId());
  const double discount = shop ? shop->Discount : 0;
  SetShown("goDiscount", discount > 0);
  if (discount > 0) SetText("tDiscount", core::Utils::FormatDiscount(discount));
  Find<engine::Button>("btBuy").SetInteractable(CanPay());
  auto& pig = Find<engine::Rig>("pigAnim");
  pig.SetSkin(kPigSkins[Level()]);
  pig.Play(PigClip(), true);
}

void ItemPiggyBankCtr::OnPay() {
  if (!CanPay()) return;
  core::BillingManager::OnPay(Sku());
  OrkPopPack(core::Behavior::click);
}

void ItemPiggyBankCtr::Purchased(const std::string& sku) {
  // Sku() is empty when the product is unknown, so an empty id is refused first; otherwise two
  // empty ids would match and grant a reward.
  if (sku.empty() || sku != Sku()) return;
  // The callback holds a handle and not a bare pointer, because the view may be gone by the time
  // the reward is done.
  core::IPurchaseReward::GetReward(PurchaseId(), sku, [handle = engine::Handle<ItemPiggyBankCtr>(this)] {
    if (handle) handle->UpdateHud();
  });
}

// A showing stores the time and reports 0 seconds, and the other behaviours report whole seconds
// since then: shown at 10:00:00 and clicked 7.9 seconds later gives 7. The showing must therefore
// be reported first.
void ItemPiggyBankCtr::OrkPopPack(core::Behavior behavior) {
  const base::DateTime now = core::NativeBridge::Now();
  if (behavior == core::Behavior::expo) dtPopPack_ = now;
  const int seconds =
      behavior == core::Behavior::expo ? 0 : static_cast<int>(std::floor((now - dtPopPack_).TotalSeconds()));
  core::OrkMgr::Event_pop_pack(behavior, Sku(), seconds);
}

void PiggyBankWindow::Initialized() {
  // Accepts the product of any level, not just the current one.
  Keep(core::BillingManager::onPurchaseSucc().Connect([this](const core::PurchaseData& product) {
    if (std::ranges::find(core::kPiggyBankProducts, product.purchaseId) != std::end(core::kPiggyBankProducts))
      Find<ItemPiggyBankCtr>("itemPiggyBankCtr").OrkPopPack(core::Behavior::purchase);
  }));
}

void PiggyBankWindow::OnShowSetData(const Request&) {
  Find<ItemPiggyBankCtr>("itemPiggyBankCtr").OrkPopPack(core::Behavior::expo);
}

void PiggyBankWindow::RefreshHud() {
  SetShown("viewPay", CanPay());
  SetShown("viewCantPay", !CanPay());
  const char* key = "k_taskPbInfo";
  // The text changes only at exactly full capacity, and then depends on whether a higher level
  // remains.
  if (Gems() == core::PiggyBankCapacity())
    key = Level() < core::BeanShop::kMaxPiggyBankLv ? "k_upgradePiggybankInfo" : "k_pgFullInfo";
  SetText("tPgInfo", shell::Text(key));
  Find<ItemPiggyBankCtr>("itemPiggyBankCtr").UpdateHud();
}

void PiggyBankWindow::WindowHided() {
  Find<ItemPiggyBankCtr>("itemPiggyBankCtr").OrkPopPack(core::Behavior::quit);
}

void PiggyBankWindow::OnDataModifyNotify(core::ChangeNotifys kind) {
  if (kind == core::ChangeNotifys::UpdatePiggyBankState && IsWindowShowed()) RefreshHud();
}

}  // namespace ladle::store
