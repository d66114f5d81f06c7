/*
 * Holds the count of a loading screen at 25 until the player has the pack and has confirmed it.
 * Init must run first, since it fills the handles that Check and Click_Done use.
 */
#include "hud/screens/need_downloading_panel_ctr.h"

#include "core/calendar/game_event_mgr.h"
#include "core/data/data_mgr.h"
#include "core/native/native_bridge.h"
#include "core/packs/pack_mgr.h"

namespace ladle::hud {
namespace {

constexpr int kCheckPackAt = 25;
constexpr float kPanelFailSeconds = 45;

bool LacksNeededPack() {
  // City 0 outside the weekly event is playable without the pack; any later city, or the event,
  // needs it.
  const bool isNeeded = core::DataMgr::CurrCity() > 0 || core::GameEventMgr::InEvent.Get();
  return isNeeded && !core::NativeBridge::IsLoadAsset();
}

}  // namespace

void NeedDownloadingPanelCtr::Init() {
  viewDownloadState_ = Find<shell::PanelAnimCtr>("viewDownloadState");
  views_ = Find<DownloadViews>("views");
  views_->SetDownloadingPercent("0");
  Keep(views_->onConfirm.Connect([this] { views_->Fetch(kPanelFailSeconds); }));
  Keep(views_->onDone.Connect([this] { Click_Done(); }));
  Keep(core::PackMgr::onDownloadPercent().Connect(
      [this](const std::string& percent) { views_->SetDownloadingPercent(percent); }));
}

engine::Routine NeedDownloadingPanelCtr::Check(int displayProgress) {
  co_await engine::NextFrame();
  if (displayProgress != kCheckPackAt || !LacksNeededPack()) co_return;

  // Connected before the first Refresh, so that a change of state after it is followed too. The
  // subscription lives in the routine and ends when Check returns.
  const base::Subscription following =
      core::PackMgr::onRefreshViewState().Connect([this] { views_->Refresh(); });
  DownloadViews::CancelFetch();
  views_->Refresh();
  viewDownloadState_->ShowWindow(false);
  // Both are required: the pack must be done and the player must have tapped. Either one alone
  // keeps the bar waiting.
  while (core::PackMgr::onlineResState() != core::OnlineResState::Done || !isClickDone_)
    co_await engine::NextFrame();
}

void NeedDownloadingPanelCtr::Click_Done() {
  isClickDone_ = true;
  viewDownloadState_->CloseWindow();
}

}  // namespace ladle::hud
