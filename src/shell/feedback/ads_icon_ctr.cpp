/*
 * Shows its node while the player still has ads, checking at the start and again at each
 * PurchaseSuccess notice.
 */
#include "shell/feedback/ads_icon_ctr.h"

#include "core/data/data_mgr.h"
#include "core/notify/change_notify.h"
#include "core/records/bean_player.h"

namespace ladle::shell {

void AdsIconCtr::OnStart() {
  const auto refresh = [this] { SetActive(!core::DataMgr::beanPlayer().IsNoAds()); };
  Keep(core::ChangeNotify::Subscribe(core::ChangeNotifys::PurchaseSuccess, refresh));
  refresh();
}

}  // namespace ladle::shell
