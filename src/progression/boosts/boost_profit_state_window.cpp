/*
 * Fills a list of profit multipliers when the window opens, then keeps its countdowns current. The
 * purchase and club rows are set once per showing, while the timed boosts and the total are worked
 * out again on each refresh signal until hiding drops the subscription.
 */
#include "progression/boosts/boost_profit_state_window.h"

#include "base/format.h"
#include "core/data/data_mgr.h"
#include "core/native/native_bridge.h"
#include "core/numbers/device_format.h"
#include "core/records/bean_player.h"
#include "core/tables/data_shop.h"
#include "core/utils/time_utils.h"
#include "floor/map/game_mgr.h"

namespace ladle::progression {

void BoostProfitStateWindow::OnShowSetData(const Request& /*request*/) {
  const float clubBonus = core::DataMgr::GetClubProfitMult();
  SetShown("itemAllProfit", core::DataMgr::IsPurchaseBuy(core::kDoubleProfitProduct));
  SetText("tAdProfit", core::InDeviceFormat(base::Format("x{0}", core::DataMgr::GetBoostMult())));
  // A multiplier of 1 changes nothing, so the club's row needs more than that.
  SetShown("itemClubProfit", clubBonus > 1);
  SetText("tClubProfit", core::InDeviceFormat(base::Format("x{0}", clubBonus)));

  tick_ = floor::GameMgr::refreshHandle().Connect([this] { RefreshTimers(); });
  RefreshTimers();
}

void BoostProfitStateWindow::RefreshTimers() const {
  // The getters passed in below are named TimeLeft but yield the moment of the end, from which the
  // present is subtracted.
  const auto showBoost = [this](std::string_view row, std::string_view timer, bool runs, base::DateTime end) {
    SetShown(row, runs);
    if (runs) SetText(timer, core::Utils::GetFormatTime(end - core::NativeBridge::Now()));
  };
  const core::BeanPlayer& player = core::DataMgr::beanPlayer();
  // Adventure mode hides both bought boosts, but not the ad boost.
  const bool boughtApply = core::DataMgr::gameMode() != core::GameMode::Adventure;
  showBoost("item2XProfit", "t2XProfitTime", boughtApply && player.IsActivatePur2XBoost(),
            player.Pur2XBoostTimeLeft());
  showBoost("item5XProfit", "t5XProfitTime", boughtApply && player.IsActivatePur5XBoost(),
            player.Pur5XBoostTimeLeft());
  showBoost("itemAdsProfit", "tAdsProfitTime", player.IsActivateAdsBoost(), player.AdsBoostTimeLeft());
  SetText("tTotalProfit", core::InDeviceFormat(base::Format("x{0:0.##}", core::DataMgr::GetProfitMult())));
}

}  // namespace ladle::progression
