/*
 * Prices a piece of furniture, sells it and switches the piece a spot shows, working on the shared
 * home record and the player's balances in DataMgr. BuyAdorn gets one currency and amount from
 * PriceOf, and each refusal returns before anything is changed. Listeners hear of a purchase only
 * after both records are saved.
 */
#include "progression/home/home_purchases.h"

#include "core/analytics/attribution.h"
#include "core/analytics/ork_mgr.h"
#include "core/data/data_mgr.h"
#include "core/notify/change_notify.h"
#include "core/records/bean_home.h"
#include "core/records/bean_player.h"

namespace ladle::progression {

using core::DataMgr;

AdornPrice PriceOf(const core::GameDatas::HomeAdorn& piece) {
  if (piece.gemCost > 0) return {AdornCurrency::Gems, piece.gemCost};
  if (piece.starCost > 0) return {AdornCurrency::Tickets, piece.starCost};
  // With neither cost above zero the currency stays None, which BuyAdorn turns into NotForSale for
  // a piece not yet owned.
  return {};
}

AdornPurchase BuyAdorn(const core::GameDatas::HomeAdorn& piece) {
  core::BeanHome& home = DataMgr::beanHome();
  core::HomeAdornAttr* owned = home.GetHomeAdornAttr(piece.group, piece.id, piece.region);
  if (!owned) return AdornPurchase::NotForSale;
  if (owned->state != 0) return AdornPurchase::Owned;
  const AdornPrice price = PriceOf(piece);
  switch (price.currency) {
    case AdornCurrency::None:
      return AdornPurchase::NotForSale;
    case AdornCurrency::Gems:
      // An exact balance is enough: 20 gems buy a 20-gem piece and leave 0, while 19 return
      // ShortOfGems untouched.
      if (DataMgr::PlayerGems() < price.amount) return AdornPurchase::ShortOfGems;
      DataMgr::SetPlayerGems(DataMgr::PlayerGems() - price.amount);
      core::OrkMgr::Event_gem_use(core::OrkGemType::unlock_adorn, price.amount);
      core::OrkMgr::OnAttributionEvent48HNormalMode(core::Attribution::Event_1_48h_use_gem_unlock_adorn);
      break;
    case AdornCurrency::Tickets:
      if (DataMgr::PlayerFurnitureTicket() < price.amount) return AdornPurchase::ShortOfTickets;
      DataMgr::SetPlayerFurnitureTicket(DataMgr::PlayerFurnitureTicket() - price.amount);
      break;
  }
  owned->state = 1;
  // A group without a state still gains the piece; only the switch of what its spot shows is
  // skipped.
  if (core::AdornState* shown = home.GetAdornState(piece.group)) shown->selectId = piece.id;
  home.Save();
  DataMgr::beanPlayer().Save();
  core::ChangeNotify::OnDataChangeHandle(price.currency == AdornCurrency::Gems
                                             ? core::ChangeNotifys::GemChange
                                             : core::ChangeNotifys::FurTicketChange);
  core::ChangeNotify::OnDataChangeHandle(core::ChangeNotifys::SelectAdorn);
  if (price.currency == AdornCurrency::Tickets) {
    core::OrkMgr::Event_furniture_use(core::OrkGemType::home, price.amount);
  }
  return AdornPurchase::Bought;
}

bool ChooseAdorn(int group, int id, int region) {
  core::BeanHome& home = DataMgr::beanHome();
  const core::HomeAdornAttr* owned = home.GetHomeAdornAttr(group, id, region);
  core::AdornState* shown = home.GetAdornState(group);
  // Refused before the write, so an unowned piece never becomes the selection and nothing is
  // saved.
  if (!owned || owned->state == 0 || !shown) return false;
  shown->selectId = id;
  home.Save();
  return true;
}

}  // namespace ladle::progression
