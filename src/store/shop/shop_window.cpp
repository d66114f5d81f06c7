/*
 * Decides which sections and cards of the shop show, where its list starts and what is reported
 * about the visit. OnShowSetData arranges the window for the entrance it was opened from and notes
 * the time; RefreshHud sets the cards and balances that depend on events, guides and the player's
 * data, and runs again after a purchase. The carousel's pages are counted a moment after such
 * changes, once the cards have been switched. The source and opening time kept by the window go
 * into its click, purchase and quit reports.
 */
#include "store/shop/shop_window.h"

#include <cmath>
#include <string>
#include <utility>

#include "base/format.h"
#include "core/analytics/attribution.h"
#include "core/analytics/ork_mgr.h"
#include "core/billing/billing_manager.h"
#include "core/calendar/adventure_mgr.h"
#include "core/calendar/game_event_mgr.h"
#include "core/data/data_mgr.h"
#include "core/data/feature_state.h"
#include "core/guide/guide_flags.h"
#include "core/native/native_bridge.h"
#include "core/records/bean_player.h"
#include "core/requests/box_requests.h"
#include "core/summer/summer_event_mgr.h"
#include "engine/tween/motions.h"
#include "engine/ui/scroll_view.h"
#include "shell/widgets/ui_utils.h"
#include "store/rows/gem_rows.h"

namespace ladle::store {
namespace {

using core::ShopEntrance;
using core::ShopSource;
using namespace core::guide;

constexpr float kLocationDelay = 0.03f;
constexpr float kCheckPointDelay = 0.0101f;
constexpr float kCheckPointAfterPurchase = 0.1f;
constexpr int kGoldKeysFromCity = 4;
constexpr int kLastRegion = 5;

constexpr const char* kSummerCards[] = {"itemSummerEventOffer", "itemSummerBigEventOffer",
                                        "itemSummerEventFishOffer", "itemSummerEventOxygenOffer"};
constexpr const char* kEventCards[] = {"itemEventOffer", "itemBigEventOffer"};

// The guide flags pick one of three layouts. While GuideEquip is 0 the pet flag does not matter;
// after that, GuidePet1Unlock at 0 gives viewEquipBox1 and any other value viewEquipBox2.
const char* EquipBoxLayout() {
  if (GuideEquip.Get() == 0) return "viewEquipBox0";
  return GuidePet1Unlock.Get() != 0 ? "viewEquipBox2" : "viewEquipBox1";
}

}  // namespace

void ShopWindow::Initialized() {
  carousel_ =
      std::make_unique<GiftCarousel>(Find<shell::NestedScrollRect>("srGift"), Find("preItemPoint"), true);
  for (const char* set : {"viewButton1", "viewButton2"}) {
    for (int region = 0; region <= kLastRegion; ++region) {
      const std::string path = base::Format("{0}/btRegion{1}", set, region);
      // Both button sets are tried for regions 0 to 5, with paths such as "viewButton2/btRegion5".
      // A set may lack a region, so only the buttons that exist are hooked up.
      if (GetNode().TryFind(path)) OnClick(path, [this, region] { Click_LocationRegion(region); });
    }
  }
  Keep(core::BillingManager::onClickPurchase().Connect(
      [this](const std::string& sku) { ClickPurchase(sku); }));
  Keep(core::BillingManager::onPurchaseSucc().Connect([this](const core::PurchaseData& product) {
    // Only a purchase that follows a tap noted by ClickPurchase is reported. The exchange clears
    // the mark, so one tap gives at most one report.
    if (!std::exchange(isClickPurchase_, false)) return;
    core::OrkMgr::Event_shop_pack(core::Behavior::purchase, shopSource_, product.sku, SecondsOpen());
  }));
}

void ShopWindow::OnShowSetData(const Request& request) {
  dtShopPack_ = core::NativeBridge::Now();
  const ShopEntrance entrance = request.entrance;
  const char* section = nullptr;
  switch (entrance) {
    case ShopEntrance::None:
      break;
    case ShopEntrance::Pig:
      section = "itemPiggyBankCtr";
      break;
    case ShopEntrance::Gems:
      section = "rectGems";
      shopSource_ = ShopSource::gem;
      break;
    case ShopEntrance::Golds:
      section = "rectGolds";
      shopSource_ = ShopSource::coin;
      break;
    case ShopEntrance::Ticket:
      section = "rectTicket";
      shopSource_ = ShopSource::furniture_ticket;
      break;
    case ShopEntrance::GoldKey:
      section = "rectGoldKey";
      shopSource_ = ShopSource::enter_adventure;
      break;
    // Equip and MainButton name no section, so the list stays at the start position set below.
    case ShopEntrance::Equip:
      shopSource_ = ShopSource::equip_window;
      break;
    case ShopEntrance::MainButton:
      shopSource_ = ShopSource::main_button;
      if (!core::GameEventMgr::InEvent.Get() && core::DataMgr::CurrCity() == 0 &&
          core::DataMgr::CurrScene() == 3) {
        core::OrkMgr::OnAttributionEvent3Day(
            core::Attribution::Event_1_shopclick1_4main_button_1__starup1_2Donut2_1);
      }
      break;
  }
  // With None the list keeps its position and no showing is reported.
  if (entrance != ShopEntrance::None) {
    Find<engine::ScrollView>("scrollRect").Content().SetAnchoredPosition({});
    core::OrkMgr::Event_shop_pack(core::Behavior::expo, shopSource_, "", 0);
  }
  // By the time this runs, the layouts below have been switched, which can move the sections. The
  // captured pointer stays valid because it points to a string literal.
  if (section) Invoke(kLocationDelay, [this, section] { Location(section, false); });

  for (const char* layout : {"viewEquipBox0", "viewEquipBox1", "viewEquipBox2"}) {
    // Through string_view the names are compared by their text, not by address. At most one layout
    // shows, and none while no window answers the box request.
    SetShown(layout, layout == std::string_view(EquipBoxLayout()) && core::CanOpen<core::OpenBoxRequest>());
  }
  Invoke(kCheckPointDelay, [this] { carousel_->CheckPoint(); });
  Find<ItemShopEventBoxCtr>("itemEventBox").CheckShow();
  // The gold key section and the button set switch together: city 3 has viewButton1 and no keys,
  // city 4 has viewButton2 and the keys.
  const bool hasGoldKeys = core::DataMgr::CurrCity() >= kGoldKeysFromCity;
  SetShown("goGoldKeyTitle", hasGoldKeys);
  SetShown("goGoldKeyItems", hasGoldKeys);
  SetShown("viewButton1", !hasGoldKeys);
  SetShown("viewButton2", hasGoldKeys);
}

void ShopWindow::WindowShowed() { carousel_->SelectItem(0); }

void ShopWindow::WindowHided() {
  core::OrkMgr::Event_shop_pack(core::Behavior::quit, shopSource_, "", SecondsOpen());
}

void ShopWindow::RefreshHud() {
  const bool isSummer = core::SummerEventMgr::IsSummerEventOpen();
  for (const char* card : kSummerCards) SetShown(card, isSummer);
  const bool isEvent = core::GameEventMgr::IsEventOpen();
  for (const char* card : kEventCards) SetShown(card, isEvent);
  // Only the value 1 shows the pack, while EquipBoxLayout takes any value but 0 as unlocked. At 2
  // the pack is gone but viewEquipBox2 stays.
  SetShown("itemPetPack", GuidePet1Unlock.Get() == 1);
  SetText("tTicketNum", std::to_string(core::DataMgr::PlayerFurnitureTicket()));
  SetText("tGoldKeyNun", std::to_string(core::AdventureMgr::AdventureGoldKeyNum.Get()));
  SetShown("itemDailyDeal", core::DataMgr::beanPlayer().BuyDailyDealState() == core::DailyDealState::Due);
  SetShown("itemPiggyBankCtr", core::PiggyBankState.Get() == 1);
}

void ShopWindow::OnDataModifyNotify(core::ChangeNotifys kind) {
  using core::ChangeNotifys;
  if (kind == ChangeNotifys::PurchaseSuccess || kind == ChangeNotifys::OkPurchaseSuccess) {
    RefreshHud();
    // The refresh may have shown or hidden cards, so the pages are counted again. If the current
    // page number is now too high, the next SelectItem brings it back into range.
    Invoke(kCheckPointAfterPurchase, [this] { carousel_->CheckPoint(); });
    carousel_->RestartAdvance();
  } else if (kind == ChangeNotifys::CancelPurchase) {
    // A cancelled purchase changes no cards, so only the page timer starts over.
    carousel_->RestartAdvance();
  }
}

void ShopWindow::Click_LocationRegion(int type) {
  switch (type) {
    case 0:
      // With no pages there is no gift card to go to, so the scroll position is set directly
      // instead.
      if (carousel_->PageCount() > 0) return Location("rectGift", true);
      Find<engine::ScrollView>("scrollRect").SetNormalizedPosition({0, 1});
      return;
    case 1:
      // The layout is looked up at the tap, so it follows guide flags that changed since the
      // window opened.
      return Location(EquipBoxLayout(), true);
    case 2:
      return Location("rectGolds", true);
    case 3:
      return Location("rectGems", true);
    case 4:
      return Location("rectTicket", true);
    case 5:
      return Location("rectGoldKey", true);
    default:
      return;
  }
}

void ShopWindow::Location(std::string_view section, bool useAction) {
  shell::Utils::ScrollRectNavigate(Find<engine::ScrollView>("scrollRect"), Find(section), useAction);
}

void ShopWindow::ClickPurchase(const std::string& sku) {
  // The billing signal is not tied to this window. Taps that come while it is not showing leave
  // the mark unset, so their purchases are not reported as the shop's either.
  if (!IsWindowShowed()) return;
  isClickPurchase_ = true;
  core::OrkMgr::Event_shop_pack(core::Behavior::click, shopSource_, sku, SecondsOpen());
}

int ShopWindow::SecondsOpen() const {
  // Whole seconds, rounded down: 59.9 is reported as 59.
  return static_cast<int>(std::floor((core::NativeBridge::Now() - dtShopPack_).TotalSeconds()));
}

}  // namespace ladle::store
