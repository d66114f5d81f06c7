// The buttons of the shop and of its offers.
#include "core/calendar/game_event_mgr.h"
#include "core/data/feature_state.h"
#include "core/records/bean_player.h"
#include "core/records/bean_shop.h"
#include "core/requests/floor_requests.h"
#include "core/requests/progression_requests.h"
#include "core/requests/store_requests.h"
#include "core/settings/game_setting.h"
#include "core/summer/summer_event_mgr.h"
#include "hud/buttons/faces.h"
#include "hud/buttons/row_parts.h"
#include "hud/offers/offers.h"

namespace ladle::hud {
namespace {

// Inclusive, and shared by the starter, advanced and supreme packs.
constexpr int kPacksFromLevel = 4;

// The three shop rows differ only in their node and in the entrance that the request carries. They
// share the BtShop reveal, so they are earned together.
HudButton ShopButton(std::string_view name, core::ShopEntrance entrance) {
  return {.name = name, .leadsTo = To(core::ShopRequest{entrance}), .shown = Revealed(ButtonName::BtShop)};
}

// CheckPackageIndex names one package at a time, and each row compares it with its own, so the
// three pack buttons take turns in being advertised. Below the level it is not even asked.
Condition Advertising(PackageIndex package) {
  return [package] { return FromLevel(kPacksFromLevel) && CheckPackageIndex() == package; };
}

// Only the weekly event's offers count down.
std::optional<base::TimeSpan> EventOfferTime() {
  // Without a time the pill is hidden, but the offer's button can still show.
  if (!InMode(GameMode::Event)) return std::nullopt;
  return Until(core::GameEventMgr::dtEventEndTime());
}

// The small and the big offer are compared with the same current offer, so they do not show side
// by side.
Condition Offering(EventOffer offer) {
  return [offer] {
    // The end time matters only in event mode, where it is also the countdown. The comparison is
    // strict: at the very second of the end the offer is gone, so the pill never has to show a
    // time below zero.
    return CurrentEventOffer() == offer &&
           (!InMode(GameMode::Event) || IsAhead(core::GameEventMgr::dtEventEndTime()));
  };
}

// Serves both btDailyPack and btDailyDeal, which therefore run out together.
base::TimeSpan DailyDealTime() { return Until(DataMgr::beanPlayer().DailyDealTime()); }

// Needs a deal that is unlocked, something left to buy and time left. The last condition also
// keeps the countdown above zero.
bool IsDailyPackShown() {
  const core::BeanPlayer& player = DataMgr::beanPlayer();
  return player.BuyDailyDealState() != core::DailyDealState::Locked && !DataMgr::IsPurchaseAllDailyPack() &&
         IsAhead(player.DailyDealTime());
}

bool IsPiggyBankFull() {
  // An exact comparison, not "at least": the button depends on the bank's count stopping precisely
  // at the maximum for its level.
  return core::PiggyBankHasNum.Get() == core::Settings().piggyBankMax.at(core::BeanShop::PiggyBankLv());
}

}  // namespace

// Rows that use Never keep their destination and countdown, so advertising them again only takes
// another shown condition. The discount rows name both a label and a purchase, and the two must
// belong to the same pack.
std::vector<HudButton> OfferButtons() {
  return {
      ShopButton("btShop", core::ShopEntrance::MainButton),
      ShopButton("btShopGold", core::ShopEntrance::Golds),
      ShopButton("btShopGem", core::ShopEntrance::Gems),
      {.name = "btPig",
       .leadsTo = To<core::PiggyBankRequest>(),
       .shown = IsPiggyBankFull,
       .dress = DressPiggyBank},
      {.name = "btNoads",
       .leadsTo = To<core::NoadsPackageRequest>(),
       .shown = [] { return FromLevel(2) && !DataMgr::beanPlayer().IsNoAds(); }},
      {.name = "btNoobPackage",
       .leadsTo = To<core::StarterPackageRequest>(),
       .shown = Advertising(PackageIndex::Starter),
       .countdown = [] { return Until(DataMgr::dtNoobPackEndTime()); },
       .dress = DressStarterPack},
      {.name = "btAdvanced",
       .leadsTo = To<core::AdvancedPackageRequest>(),
       .shown = Advertising(PackageIndex::Advanced),
       .dress = DiscountFace("tAdvancedDiscount", kAdvancedPack)},
      {.name = "btSupreme",
       .leadsTo = To<core::SupremePackageRequest>(),
       .shown = Advertising(PackageIndex::Supreme),
       .dress = DiscountFace("tSupremeDiscount", kSupremePack)},
      {.name = "btDailyPack",
       .leadsTo = To<core::DailyPackageRequest>(),
       .shown = IsDailyPackShown,
       .countdown = DailyDealTime},
      {.name = "btEventOffer",
       .leadsTo = To<core::EventOfferRequest>(),
       .shown = Offering(EventOffer::Small),
       .countdown = EventOfferTime,
       .dress = EventOfferFace("skeletonEventOfferIcon", "")},
      {.name = "btEventBigOffer",
       .leadsTo = To<core::BigEventOfferRequest>(),
       .shown = Offering(EventOffer::Big),
       .countdown = EventOfferTime,
       .dress = EventOfferFace("skeletonEventBigOfferIcon", "_da")},

      // These two offers are not advertised on the HUD at present.
      {.name = "btDailyDeal",
       .leadsTo = To<core::DailyOfferRequest>(),
       .shown = Never,
       .countdown = DailyDealTime},
      {.name = "btEventPackOffer",
       .leadsTo = To<core::EventBundlesRequest>(),
       .shown = Never,
       .countdown = [] { return Until(core::SummerEventMgr::dtEndTime()); }},
  };
}

}  // namespace ladle::hud
