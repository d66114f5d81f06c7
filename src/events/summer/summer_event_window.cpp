/*
 * Picks the open or the preview view when shown, then counts down on the game's refresh signal
 * until the window hides. Each tick reads the event's state again and closes the window once that
 * state has left the chosen view behind. The buttons hand over to the event manager, which enters
 * or leaves the event.
 */
#include "events/summer/summer_event_window.h"

#include "core/data/data_mgr.h"
#include "core/native/native_bridge.h"
#include "core/requests/progression_requests.h"
#include "core/summer/summer_event_mgr.h"
#include "core/tables/data_city.h"
#include "core/utils/time_utils.h"
#include "floor/map/game_mgr.h"
#include "shell/texts/text.h"
#include "shell/widgets/my_button.h"

namespace ladle::events {
namespace {

using core::SummerEventMgr;
using core::SummerState;

}  // namespace

void SummerEventWindow::Initialized() {
  OnClick("btEnter", &SummerEventWindow::Click_Enter);
  OnClick("btExit", &SummerEventWindow::Click_Exit);
}

void SummerEventWindow::OnShowSetData(const Request& /*request*/) {
  timer_ = floor::GameMgr::refreshHandle().Connect([this] { Timer(); });
  const SummerState state = SummerEventMgr::SummerEventState();
  SetShown("viewEventOpen", state == SummerState::Open);
  SetShown("viewEventPreview", state == SummerState::Preview);
  // Undoes the disabling done by an earlier tap, since the same buttons serve every showing.
  Find<shell::MyButton>("btEnter").SetInteractable(true);
  Find<shell::MyButton>("btExit").SetInteractable(true);
  Timer();
}

void SummerEventWindow::WindowHided() { timer_ = {}; }

void SummerEventWindow::RefreshHud() {
  const std::string name = core::DataMgr::dataCity().GetCityName(SummerEventMgr::kCityId);
  SetText("tEventName", name);
  SetText("tPreEventName", name);
  SetShown("btEnter", !SummerEventMgr::InSummerEvent.Get());
  SetShown("btExit", SummerEventMgr::InSummerEvent.Get());
  Timer();
}

void SummerEventWindow::Timer() {
  const SummerState state = SummerEventMgr::SummerEventState();
  const base::DateTime now = core::NativeBridge::Now();
  // A closed event matches neither line, so the last span stays in place.
  if (state == SummerState::Open) tempTime_ = SummerEventMgr::dtEndTime() - now;
  if (state == SummerState::Preview) tempTime_ = SummerEventMgr::dtStartTime() - now;
  // The views still stand as they were set on show, so a preview view under an open state means
  // the start has passed.
  const bool isPreviewOver = Find("viewEventPreview").IsActive() && state == SummerState::Open;
  const bool isEventOver = Find("viewEventOpen").IsActive() && state == SummerState::Closed;
  if (IsWindowShowed() && (isPreviewOver || isEventOver)) {
    CloseWindow();
    return;
  }
  const std::string span = core::Utils::GetFormatTime(tempTime_);
  SetText("tEventEndTime", shell::Text("k_eventEndInfo", span));
  SetText("tEventStartTime", span);
}

void SummerEventWindow::Click_Enter() {
  // Without the assets the tap only asks for the download, and the button stays usable for another
  // try.
  if (!core::NativeBridge::IsLoadAsset()) {
    core::Open(core::DownloadRequest{});
    return;
  }
  Find<shell::MyButton>("btEnter").SetInteractable(false);
  SummerEventMgr::EnterEvent();
}

void SummerEventWindow::Click_Exit() {
  Find<shell::MyButton>("btExit").SetInteractable(false);
  SummerEventMgr::ExitEvent();
}

}  // namespace ladle::events
