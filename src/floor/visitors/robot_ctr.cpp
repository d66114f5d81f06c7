/*
 * A count of seconds brings the robot in with an offer and sends it away again, until a speed-up
 * takes over. Check advances timer_, which serves both the wait and the stay and is zeroed by Show
 * and Leave. While isSpeedingUp_ is set, Check, Show and Leave do nothing, and RefreshTimer alone
 * ends that state and sends the robot off.
 */
#include "floor/visitors/robot_ctr.h"

#include <string>

#include "core/native/native_bridge.h"
#include "core/records/bean_player.h"
#include "core/requests/floor_requests.h"
#include "core/requests/requests.h"
#include "core/utils/time_utils.h"
#include "engine/draw/image.h"
#include "engine/draw/label.h"
#include "engine/draw/rig.h"
#include "floor/effects/floor_effects.h"
#include "floor/effects/taps.h"
#include "floor/map/game_mgr.h"
#include "shell/windows/hud.h"

namespace ladle::floor {
namespace {

constexpr std::string_view kRobotShow = "show";
constexpr std::string_view kRobotIdle = "idle";
constexpr std::string_view kRobotLeave = "leave";

// In seconds.
constexpr int kRobotInterval = 300;
constexpr int kRobotStay = 15;
constexpr int kRobotRetry = 5;
constexpr double kSpeedUpLength = 60;

}  // namespace

void RobotCtr::Bind() {
  body_ = &Find("body");
  skeleton_ = &Find<engine::Rig>("skeleton");
  OnTap(*this, "btRobotOffer", [this] { Click(); });
  // The body stays visible until the leaving clip has played out; other clips end here too, hence
  // the test of the name.
  Keep(skeleton_->completed.Connect([this](const std::string& clip) {
    if (clip == kRobotLeave) body_->SetActive(false);
  }));
}

void RobotCtr::OnStart() {
  Keep(ChangeNotify::Subscribe(ChangeNotifys::SpeedUp, [this] { Activate(); }));
  Keep(GameMgr::refreshHandle().Connect([this] { RefreshTimer(); }));
  if (DataMgr::beanPlayer().ActivateSpeedUp()) Activate();
}

void RobotCtr::Check(bool canShow) {
  if (isSpeedingUp_) return;
  ++timer_;
  if (isShow_) {
    if (timer_ >= kRobotStay) Leave();
  } else if (timer_ >= kRobotInterval) {
    // Winding back to 295 makes the next try come five checks later if canShow is false. It must
    // precede Show, which sets the timer to 0 for the stay.
    timer_ = kRobotInterval - kRobotRetry;
    if (canShow) Show();
  }
}

void RobotCtr::Show() {
  if (isSpeedingUp_) return;
  timer_ = 0;
  isShow_ = true;
  ++showCount_;
  body_->SetActive(true);
  ShowParts(true);
  skeleton_->Play(kRobotShow, false);
  skeleton_->Queue(kRobotIdle, true);
  FloorEffects::PlaySound(shell::SoundName::ShowLnvestor);
}

void RobotCtr::Click() { core::Open(core::SpeedUpRequest{}); }

void RobotCtr::Leave() {
  if (isSpeedingUp_) return;
  timer_ = 0;
  isShow_ = false;
  ShowParts(false);
  skeleton_->Play(kRobotLeave, false);
}

void RobotCtr::Activate() {
  // Set before ShowParts, which reads it to show the progress bar, and before RefreshTimer, which
  // returns at once without it.
  isSpeedingUp_ = true;
  // In an adventure it keeps the time, but out of sight.
  body_->SetActive(DataMgr::gameMode() != core::GameMode::Adventure);
  ShowParts(false);
  // This also calls it back if it had begun to leave.
  skeleton_->Play(kRobotIdle, true);
  RefreshTimer();
}

void RobotCtr::RefreshTimer() {
  if (!isSpeedingUp_) return;
  const base::TimeSpan left = DataMgr::beanPlayer().DtSpeedUpTime() - core::NativeBridge::Now();
  if (left.TotalSeconds() > 0) {
    Find<engine::Label>("tTimer").SetText(core::Utils::GetFormatTime(left));
    // With 45 seconds left the bar is 45 / 60 = 0.75 full.
    Find<engine::Image>("iProgress").SetFillAmount(static_cast<float>(left.TotalSeconds() / kSpeedUpLength));
    return;
  }
  // Cleared first, because Leave refuses while it is set and ShowParts would keep the bar on show.
  isSpeedingUp_ = false;
  Leave();
  ChangeNotify::OnDataChangeHandle(ChangeNotifys::SpeedUpTimeUp);
}

void RobotCtr::ShowParts(bool isOffering) {
  Find("objOffer").SetActive(isOffering);
  Find("iProgressBack").SetActive(isSpeedingUp_);
  if (const auto hud = shell::Hud::Instance()) hud->ShowSpeedUpButton(isOffering);
}

}  // namespace ladle::floor
