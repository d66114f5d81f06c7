/*
 * Builds the HUD's buttons from three tables and keeps them in step with the game's data. Bind
 * makes a ButtonView for each row and wires the clicks; OnStart then catches up on guide state,
 * subscribes to changes and draws once. Later changes ask for a redraw through isStale_, which
 * LateUpdate turns into a single RefreshButtons pass however many came in that frame. A completion
 * report held up by an open window stays pending in isEventTaskFinishDue_.
 */
#include "hud/main/main_button_mgr.h"

#include "core/guide/guide_flags.h"
#include "core/notify/change_notify.h"
#include "core/staff/helper_mgr.h"
#include "engine/tween/motions.h"
#include "floor/map/game_mgr.h"
#include "floor/map/map_mgr.h"
#include "floor/visitors/lnvestor_ctr.h"
#include "floor/visitors/robot_ctr.h"
#include "hud/buttons/box_button.h"
#include "hud/buttons/progress.h"
#include "hud/buttons/reveals.h"
#include "hud/guide/guide_mgr.h"
#include "hud/main/completion.h"
#include "hud/window_mgr/ui_mgr.h"
#include "progression/upgrades/item_upgrade_task_ctr.h"
#include "progression/upgrades/upgrade_tasks.h"

namespace ladle::hud {
namespace {

using core::ChangeNotifys;

constexpr int kEquipUpgradeGuideLevel = 4;
constexpr int kNoUpgradeHintFromLevel = 3;

constexpr engine::Vec2 kVisitorOffScreen{200, 0};
constexpr float kVisitorSlideSeconds = 0.25f;

// What was left half done when the last floor was.
void CatchUp() {
  using namespace core::guide;
  if (core::HelperMgr::HelperState() == core::HireState::HireEnded) {
    core::HelperMgr::SetHelperState(core::HireState::Cooldown);
  }
  // The button is tested here before the SetDisableButton call below disables it; the other way
  // round, the earlier restaurant's state would be lost to this check.
  if (CanShowButton(ButtonName::BtUpgrade)) GuideUpgradeTask.Set(1);
  // Only -1 is moved on to 0, so a guide that has any other value is not started over.
  if (GuideEquipUpgrade.Get() == -1 && FromLevel(kEquipUpgradeGuideLevel)) GuideEquipUpgrade.Set(0);
  // Each restaurant earns this one anew, with its first machine.
  SetDisableButton(ButtonName::BtUpgrade);
}

void SlideVisitorButton(engine::Node& button, bool isShow) {
  engine::Node& holder = *button.Parent();
  // Ends a slide still under way. Otherwise the completion of an unfinished hide could switch the
  // holder off after a new show has begun.
  engine::KillTweens(button);
  if (isShow) {
    button.SetAnchoredPosition(kVisitorOffScreen);
    holder.SetActive(true);
    engine::AnchoredMoveTo(button, {}, kVisitorSlideSeconds);
  } else {
    // The holder stays active until the slide is over, so that the button is seen leaving.
    engine::AnchoredMoveTo(button, kVisitorOffScreen, kVisitorSlideSeconds).OnComplete([&holder] {
      holder.SetActive(false);
    });
  }
}

void Click_Show_Investor() {
  if (const auto map = floor::MapMgr::Instance(); map && map->lnvestorCtr()) map->lnvestorCtr()->Click();
}

void Click_Show_SpeedUp() {
  if (const auto map = floor::MapMgr::Instance(); map && map->robotCtr()) map->robotCtr()->Click();
}

}  // namespace

void MainButtonMgr::Bind() {
  SetInstance(this);
  // The rows go into buttons_ in table order, and RefreshButtons relies on that order when it
  // gives out the arrow.
  for (const auto table : {FeatureButtons, EventButtons, OfferButtons}) {
    for (HudButton& row : table()) {
      if (row.leadsTo) {
        // The action is copied into the handler because the row itself is moved into buttons_
        // below.
        OnClick(row.name, [this, go = row.leadsTo] {
          go();
          isStale_ = true;
        });
      }
      // Looked up before the move, as row.name must not be relied on after it.
      engine::Node& node = Find(row.name);
      buttons_.emplace_back(std::move(row), node);
    }
  }
  OnClick("btInvestor", Click_Show_Investor);
  OnClick("btRobot", Click_Show_SpeedUp);
  btUpgradeTask_ = &Find("btUpgradeTask");
  btBox_ = &Find("btBox");
  upgradeHint_ = &Find("guideItemUpgradeTaskCtr");
}

void MainButtonMgr::OnStart() {
  CatchUp();
  // OnDataModifyNotify passes over kHudStart, so the buttons earned on it are remembered here.
  for (const ButtonName name : ButtonsEarnedOn(kHudStart)) RememberButton(name);

  const auto markStale = [this] { isStale_ = true; };
  Keep(core::ChangeNotify::Subscribe([this](ChangeNotifys kind) { OnDataModifyNotify(kind); }));
  Keep(floor::GameMgr::refreshHandle().Connect([this] {
    isStale_ = true;
    // Tried again at each refresh signal until it succeeds. If a window was open at completion,
    // the check gave false and the flag became true; the first signal after the window has closed
    // makes the report and clears it.
    if (isEventTaskFinishDue_) isEventTaskFinishDue_ = !CheckEventTaskFinish();
  }));
  Keep(DataMgr::updateTaskHud().Connect(markStale));

  // RefreshButtons returns at once while this is false, so it must be set before the call below.
  hasStarted_ = true;
  isEventTaskFinishDue_ = !CheckEventTaskFinish();
  CheckEndlessTips();
  RefreshButtons();
}

void MainButtonMgr::OnDataModifyNotify(ChangeNotifys kind) {
  if (kind == kHudStart || !DataMgr::HasChapter()) return;
  isStale_ = true;
  for (const ButtonName name : ButtonsEarnedOn(kind)) RememberButton(name);

  if (kind == ChangeNotifys::UpgradeMachine) CheckEndlessTips();
  // The refresh asked for above has not run yet, so IsActive() tells whether the button was
  // showing before this change.
  if (kind == ChangeNotifys::BoxChange && btBox_->IsActive()) ReportFreeBoxImpression();
  if (kind == ChangeNotifys::MachineMax) {
    isEventTaskFinishDue_ = !CheckEventTaskFinish();
    if (IsSummerEventWon()) StartRoutine(FinishSummerEvent());
  }
}

void MainButtonMgr::LateUpdate() {
  if (isStale_) RefreshButtons();
}

void MainButtonMgr::SetShowButton(ButtonName name) {
  RememberButton(name);
  isStale_ = true;
}

void MainButtonMgr::ShowInvestorButton(bool isShow) { SlideVisitorButton(Find("btInvestor"), isShow); }

void MainButtonMgr::ShowSpeedUpButton(bool isShow) { SlideVisitorButton(Find("btRobot"), isShow); }

void MainButtonMgr::RefreshButtons() {
  // Leaving here keeps isStale_ as it is, so a pending refresh is tried again at the next
  // LateUpdate.
  if (!hasStarted_ || !DataMgr::HasChapter()) return;
  isStale_ = false;
  const bool isWindowOpen = UiMgr::CheckOpenWindow();
  // One arrow at a time: the first in the tables' order, or the one on the button that the tutorial leaves
  // open.
  const engine::Node* highlighted = GuideMgr::Highlighted();
  bool isPointing = false;
  for (const ButtonView& button : buttons_) {
    // Without a highlight, if the first two buttons both want an arrow, the first may point and
    // the second may not. With one, only the highlighted button may point, even if an earlier one
    // wants to.
    const bool mayPoint = highlighted ? &button.GetNode() == highlighted : !isPointing;
    if (button.Refresh(isWindowOpen, mayPoint)) isPointing = true;
  }
  // Both helpers read whether nodes are active, which the loop above may just have changed, so
  // they run after it.
  RefreshGuide(isWindowOpen);
  RefreshUpgradeHint(isWindowOpen);
}

void MainButtonMgr::RefreshGuide(bool isWindowOpen) const {
  const bool canGuide = !isWindowOpen && DataMgr::beanChapter().GetShopOpen();
  const bool isFirstBoxHeld = btBox_->IsActive() && core::guide::GuideOpenBox.Get() == 0;
  GuideMgr::Instance()->ShowGuideEquipBox(canGuide && isFirstBoxHeld, *btBox_);
  GuideMgr::Instance()->ShowGuideUpgradeTask(canGuide && btUpgradeTask_->IsActive(), *btUpgradeTask_);
}

// In the first restaurants an upgrade that can be bought is laid out on the HUD itself.
void MainButtonMgr::RefreshUpgradeHint(bool isWindowOpen) const {
  const bool isWanted = !isWindowOpen && btUpgradeTask_->IsActive() && !FromLevel(kNoUpgradeHintFromLevel) &&
                        !InMode(GameMode::Endless) && core::guide::GuideUpgradeTask.Get() != 0;
  // Empty both when no hint is wanted and when no task can be afforded, so the one has_value()
  // test below hides the hint in either case. The search is skipped when no hint is wanted.
  const std::optional<int> task = isWanted ? progression::FirstAffordableUpgradeTask() : std::nullopt;
  if (task) upgradeHint_->Get<progression::ItemUpgradeTaskCtr>()->SetData(*task);
  upgradeHint_->SetActive(task.has_value());
}

}  // namespace ladle::hud
