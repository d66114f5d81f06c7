/*
 * Shows the face that fits the state of the online pack's download and passes button clicks on as
 * signals. Fetch starts a request with a timeout; Refresh, called when the state changes, ends
 * that wait and shows the matching face. If the timeout comes first, OnLinkFailed records the
 * failure and refreshes.
 */
#include "hud/screens/download_views.h"

#include <utility>

#include "base/format.h"
#include "core/native/native_bridge.h"
#include "core/packs/pack_mgr.h"
#include "engine/runtime/device.h"
#include "engine/ui/button.h"
#include "shell/texts/text.h"

namespace ladle::hud {

using core::OnlineResState;

void DownloadViews::Bind() {
  // Several views have a button of the same name and meaning.
  for (engine::Button* button : GetNode().GetAll<engine::Button>()) {
    const std::string& name = button->GetNode().Name();
    // A button with any name but these two counts as a cancel. The reference is to a member
    // signal, not a local copy, so the handler can use it after the loop has moved on.
    const base::Signal<>& signal = name == "btConfirm" ? onConfirm : name == "btDone" ? onDone : onCancel;
    Keep(button->onClick.Connect([&signal] { signal.Raise(); }));
  }
}

std::optional<DownloadViews::Face> DownloadViews::CurrentFace() {
  // Tested ahead of the pack's state, so without a network even a finished download shows
  // NoNetwork.
  if (!engine::Device().networkReachable) return Face::NoNetwork;
  switch (const OnlineResState state = core::PackMgr::onlineResState()) {
    case OnlineResState::Downloading:
    case OnlineResState::Transferring:
      return Face::Downloading;
    case OnlineResState::Done:
      return Face::Succeeded;
    case OnlineResState::Failed:
      return Face::Failed;
    case OnlineResState::WaitingForWifi:
      return std::nullopt;
    default:
      // Among states without a case of their own, those ordered before Unknown count as failed and
      // the rest lead to the prompt. The order of the enum therefore matters.
      return state < OnlineResState::Unknown ? Face::Failed : Face::Prompt;
  }
}

void DownloadViews::Show(Face face) const {
  constexpr std::pair<Face, const char*> kViews[] = {
      {Face::Prompt, "viewDownload"},           {Face::Connecting, "viewConnect"},
      {Face::Downloading, "viewDownloading"},   {Face::Failed, "viewDownloadFail"},
      {Face::Succeeded, "viewDownloadSuccess"}, {Face::NoNetwork, "viewNeedConnectNetWork"},
  };
  // Each view is set on each call, so the earlier face need not be known to be hidden.
  for (const auto& [each, view] : kViews) SetShown(view, each == face);
}

bool DownloadViews::Refresh() {
  StopWaiting();
  const std::optional<Face> face = CurrentFace();
  if (face) {
    Show(*face);
  } else {
    core::NativeBridge::WaitForWifi();
  }
  return face.has_value();
}

bool DownloadViews::Fetch(float failSeconds) {
  if (!engine::Device().networkReachable) return false;
  Show(Face::Connecting);
  // Drops the timeout of an earlier attempt, which could otherwise fail the new one too soon.
  StopWaiting();
  linkFailed_ = Invoke(failSeconds, [this] { OnLinkFailed(); });
  // Last, as the answer may come at once.
  core::NativeBridge::FetchRes();
  return true;
}

void DownloadViews::OnLinkFailed() {
  core::NativeBridge::CancelFetchRes();
  // Stored before Refresh, which reads it to choose the face.
  core::PackMgr::SetOnlineResState(OnlineResState::Failed);
  Refresh();
}

void DownloadViews::CancelFetch() {
  core::NativeBridge::CancelFetchRes();
  core::PackMgr::SetOnlineResState(OnlineResState::NeedsDownload);
}

void DownloadViews::SetDownloadingPercent(const std::string& percent) const {
  SetText("tDownloadPercent", base::Format("{0} {1}%", shell::Text("k_updating"), percent));
}

}  // namespace ladle::hud
