/*
 * Shows the dive as a diver moving down a scrolled sea past milestone rows. Rows are cloned once
 * from the dive table, and rows and diver are placed by the same depth-to-position conversion, so
 * they line up. A tap starts a routine that books the dive first and then plays it: it moves the
 * diver, updates the meter, shows a milestone's grants and unlocks the screen. The isDiving_ flag
 * ties this together, holding back taps and refreshes, and telling the closing code whether there
 * is a dive to clean up.
 */
#include "events/summer/summer_dive_window.h"

#include <cmath>
#include <memory>
#include <utility>

#include <fmt/core.h>

#include "core/data/data_mgr.h"
#include "core/summer/summer_dive.h"
#include "core/summer/summer_event_mgr.h"
#include "core/tables/data_dive.h"
#include "engine/draw/rig.h"
#include "engine/templates/templates.h"
#include "engine/tween/motions.h"
#include "engine/tween/tween.h"
#include "engine/ui/scroll_view.h"
#include "inventory/rewards/reward_base.h"
#include "shell/texts/text.h"
#include "shell/widgets/my_button.h"
#include "shell/widgets/ui_utils.h"
#include "shell/windows/back_key.h"
#include "shell/windows/panel_anim_ctr.h"

namespace ladle::events {
namespace {

using core::SummerEventMgr;

// Layout units a second.
constexpr float kDiveSpeed = 150;
constexpr float kRestSeconds = 0.5f;

int Depth() { return SummerEventMgr::SummerDivingMeter.Get(); }

}  // namespace

void SummerDiveWindow::Initialized() {
  OnClick("btDiving", &SummerDiveWindow::Click_Diving);
  OnClick("btHelp", [this] { Find<shell::PanelAnimCtr>("viewHelp").ShowWindow(true); });
  OnClick("btCloseHelp", [this] { Find<shell::PanelAnimCtr>("viewHelp").CloseWindow(); });
  Find("preSummerDiveLineCtr").SetActive(false);
  engine::Node& lines = Find("viewLine");
  for (const core::GameDatas::DiveEvent& row : core::DataMgr::dataDive().DataDives()) {
    engine::Node& line = Find("preSummerDiveLineCtr").Clone(&lines, true);
    line.SetAnchoredPosition({line.AnchoredPosition().x, GetDepthMeterY(row.targetDistance)});
    auto* item = line.Get<ItemSummerDiveLineCtr>();
    item->SetData(row.id);
    itemSummerDiveLineCtrs_.emplace_back(item);
  }
  // Done after the loop, so that the child count includes the cloned rows.
  Find("player").SetSiblingIndex(lines.ChildCount() - 1);
}

void SummerDiveWindow::OnShowSetData(const Request& /*request*/) {
  Find<engine::Rig>("playerAnimation").Play("daiji", true);
  SetShown("viewHelp", false);
  SetShown("goUIMask", false);
  Find<engine::ScrollView>("srSea").Content().SetAnchoredPosition({});
  ShowMeter(Depth());
  Find("player").SetAnchoredPosition({0, GetDepthMeterY(Depth())});
  ScrollToDiver();
}

void SummerDiveWindow::RefreshHud() {
  SetText("tOxygenNum", fmt::format("{}", SummerEventMgr::SummerOxygenNum()));
  // The flag matters as well as the core check: a refresh during a dive must not bring the button
  // back.
  Find<shell::MyButton>("btDiving").SetInteractable(!isDiving_ && core::CanDive());
  for (const auto& line : itemSummerDiveLineCtrs_) {
    if (line) line->UpdateHUD();
  }
}

bool SummerDiveWindow::CanShowRedDot() const { return core::CanDiveToReward(); }

// A dive cut short by the window closing is booked already; the window is made ready for the next one, the
// back key given back, and the milestone's box or card shown.
void SummerDiveWindow::WindowHided() {
  SummerEventMgr::isInLittleGame() = false;
  // Reads and clears the flag in one step, so the cleanup runs only if a dive was in progress.
  if (!std::exchange(isDiving_, false)) return;
  // The tween's update callback uses this window and the player node, and would go on moving the
  // diver after the close.
  engine::KillTweens(Find("player"));
  SetBusy(false);
  shown_.Send();
}

// Oxygen bought or won while the window is open shows at once. A dive pays its oxygen at the tap, and the
// diver shows the rest when the move ends.
void SummerDiveWindow::OnDataModifyNotify(core::ChangeNotifys kind) {
  if (kind == core::ChangeNotifys::ChangeSummerOxygen && IsWindowShowed() && !isDiving_) RefreshHud();
}

void SummerDiveWindow::OnDestroy() {
  // The back key's lock is held outside this window, so it would stay on if the window were
  // destroyed in the middle of a dive.
  if (isDiving_) SetBusy(false);
}

void SummerDiveWindow::Update() {
  if (isDiving_) ScrollToDiver();
}

// Depth grows downwards, so the result is negative or zero. With a view 3000 high and a bottom at
// 200 metres, 50 metres lies at -750. A bottom of zero or less gives 0 and avoids the division.
float SummerDiveWindow::GetDepthMeterY(int meter) const {
  const int bottom = core::DiveBottom();
  if (bottom <= 0) return 0;
  return -(Find("viewLine").Size().y * static_cast<float>(meter) / static_cast<float>(bottom));
}

void SummerDiveWindow::ShowMeter(int meter) {
  SetText("tMeter", fmt::format("{}{}", meter, shell::Text("k_meter")));
  CheckTMeterShow(meter);
}

// The milestone's own label stands there.
void SummerDiveWindow::CheckTMeterShow(int meter) {
  const bool isNearLine = std::ranges::any_of(itemSummerDiveLineCtrs_, [meter](const auto& line) {
    // The range is uneven: for a milestone at 100 the diver's meter is hidden from 99 to 103, both
    // included.
    return line && line->GetMeter() - 1 <= meter && meter <= line->GetMeter() + 3;
  });
  SetShown("goMeter", !isNearLine);
}

void SummerDiveWindow::ScrollToDiver() {
  shell::Utils::ScrollRectNavigate(Find<engine::ScrollView>("srSea"), Find("player"), false);
}

void SummerDiveWindow::SetBusy(bool isBusy) {
  shell::BackKey::SetCantUseBackspaceClose(isBusy);
  SetShown("goUIMask", isBusy);
}

void SummerDiveWindow::Click_Diving() {
  if (isDiving_) return;
  StartRoutine(Diving());
}

// The dive is booked and paid at the tap; the diver only shows it.
engine::Routine SummerDiveWindow::Diving() {
  // Raised before booking, so that an oxygen change reported while the dive is paid does not
  // redraw the count early through OnDataModifyNotify. A refused dive lowers it again.
  isDiving_ = true;
  const std::optional<core::SummerDiveResult> dive =
      shown_.Hold([] { return core::Dive(inventory::RewardBase::InvestorProfit()); });
  if (!dive) {
    isDiving_ = false;
    co_return;
  }
  Find<shell::MyButton>("btDiving").SetInteractable(false);
  SetBusy(true);
  auto& diver = Find<engine::Rig>("playerAnimation");
  diver.Play("you", true);

  engine::Node& player = Find("player");
  const float from = GetDepthMeterY(dive->fromDepth);
  const float to = GetDepthMeterY(dive->toDepth);
  // The time follows the distance, so the speed is the same for every dive: 300 units take 2
  // seconds.
  const float seconds = std::abs(to - from) / kDiveSpeed;
  // Layout units per metre, used to turn the diver's position back into a depth; the fallback of 1
  // keeps the later division valid.
  const float metre =
      core::DiveBottom() > 0 ? Find("viewLine").Size().y / static_cast<float>(core::DiveBottom()) : 1;
  // Shared with the tween, which outlives this routine when the window is closed mid-dive.
  const auto moved = std::make_shared<bool>(false);
  engine::AnchoredMoveTo(player, {0, to}, seconds)
      .SetEase(engine::Ease::Linear)
      .OnUpdate([this, &player, metre] {
        // The cast drops the fraction, so the meter goes up only once a whole metre is passed.
        ShowMeter(static_cast<int>(std::abs(player.AnchoredPosition().y) / metre));
      })
      .OnComplete([moved] { *moved = true; });
  while (!*moved) co_await engine::NextFrame();

  diver.Play("daiji", true);
  co_await engine::Seconds(kRestSeconds);
  // Writes the booked depth itself, since rounding in the conversion could leave the last animated
  // value a metre short.
  ShowMeter(dive->toDepth);
  if (dive->milestone) {
    for (const auto& line : itemSummerDiveLineCtrs_) {
      // Milestones are matched by depth, as the rows expose their meter and not their table id.
      if (line && line->GetMeter() == dive->milestone->targetDistance) line->ShowGrants(*dive);
    }
  }
  // Cleared before RefreshHud, which would otherwise leave the dive button disabled.
  isDiving_ = false;
  SetBusy(false);
  RefreshHud();
  shown_.Send();
}

}  // namespace ladle::events
