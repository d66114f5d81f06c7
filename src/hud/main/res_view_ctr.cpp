/*
 * Fills the gold and gem counters and the profit multiplier's badge, once at the start and again
 * as notifications and the refresh signal arrive. Gold is simply rewritten, while gems count from
 * the number held in tempGemValue_ to the new one.
 */
#include "hud/main/res_view_ctr.h"

#include "base/format.h"
#include "core/data/data_mgr.h"
#include "core/notify/change_notify.h"
#include "core/requests/progression_requests.h"
#include "core/requests/requests.h"
#include "engine/draw/label.h"
#include "engine/tween/tween.h"
#include "floor/map/game_mgr.h"
#include "shell/widgets/ui_utils.h"

namespace ladle::hud {

void ResViewCtr::OnStart() {
  tempGemValue_ = core::DataMgr::PlayerGems();
  SetText("tGem", base::Format("{0:N0}", tempGemValue_));
  ShowGold();
  RefreshProfitMultState();

  OnClick("goViewProfitMult", [] { core::Open(core::BoostProfitStateRequest{}); });
  Keep(core::ChangeNotify::Subscribe(core::ChangeNotifys::GoldChange, [this] { ShowGold(); }));
  Keep(core::ChangeNotify::Subscribe(core::ChangeNotifys::GemChange, [this] { CountGems(); }));
  Keep(floor::GameMgr::refreshHandle().Connect([this] { RefreshProfitMultState(); }));
}

void ResViewCtr::ShowGold() const { SetText("tGold", core::DataMgr::PlayerGold().ToDisplayString()); }

void ResViewCtr::CountGems() {
  auto& label = Find<engine::Label>("tGem");
  // Takes the old count and stores the new one in a single step. With 100 held and 150 now owned,
  // from is 100, tempGemValue_ becomes 150 and the label runs between them.
  const std::int64_t from = std::exchange(tempGemValue_, core::DataMgr::PlayerGems());
  // Stops a count still running, so that two tweens do not write to the same label.
  engine::KillTweens(label);
  shell::Utils::DoGroupedValueChange(label, from, tempGemValue_);
}

void ResViewCtr::RefreshProfitMultState() const {
  const float multiplier = core::DataMgr::GetProfitMult();
  // A multiplier of exactly 1 hides the badge.
  SetShown("goViewProfitMult", multiplier > 1);
  SetText("tResProfitMult", base::Format("x{0:0.##}", multiplier));
}

}  // namespace ladle::hud
