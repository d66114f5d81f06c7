/*
 * Answers the question of leaving: confirming reports the level as quit and then exits the
 * adventure, unless the run is already won, when the window just closes.
 */
#include "events/adventure/quit_adventure_window.h"

#include "core/analytics/ork_mgr.h"
#include "core/calendar/adventure_mgr.h"
#include "core/data/data_mgr.h"
#include "core/records/bean_chapter.h"
#include "shell/widgets/my_button.h"

namespace ladle::events {

using core::AdventureMgr;

void QuitAdventureWindow::Initialized() {
  OnClick("btLeave", &QuitAdventureWindow::Click_Confirm);
  OnClick("btCancel", [this] { CloseWindow(); });
}

void QuitAdventureWindow::OnShowSetData(const Request& /*request*/) {
  // Click_Confirm turns this button off, so each showing has to turn it on again.
  Find<shell::MyButton>("btLeave").SetInteractable(true);
}

void QuitAdventureWindow::Click_Confirm() {
  // Asked before the last machine was topped: the run is won, and ends through its chest.
  if (core::DataMgr::beanChapter().CanRenovate()) {
    CloseWindow();
    return;
  }
  // Off before the report, so a second tap cannot report and exit twice.
  Find<shell::MyButton>("btLeave").SetInteractable(false);
  // The report is one above the selected level, so level 0 goes out as 1.
  core::OrkMgr::Event_risk_result(AdventureMgr::GetAdventureSelectLevel(AdventureMgr::AdventureIndex()) + 1,
                                  core::AdventureResult::quit);
  AdventureMgr::ExitEvent();
}

}  // namespace ladle::events
