/*
 * Runs the button through which an ad is watched for a boost. Click_AdBoost hands over a callback
 * that plays the flash and restarts the countdown; OnEnable starts the same countdown. The routine
 * asks AdBoostTimeLeft anew on each pass to drive the text and the bar, and keeps no clock of its
 * own.
 */
#include "hud/main/ad_boost_button.h"

#include "base/format.h"
#include "core/data/data_mgr.h"
#include "core/notify/change_notify.h"
#include "engine/draw/image.h"
#include "engine/draw/rig.h"
#include "engine/tween/motions.h"
#include "hud/offers/ad_boost.h"
#include "shell/texts/my_text.h"
#include "shell/texts/text.h"

namespace ladle::hud {
namespace {

constexpr engine::Vec2 kTimerShown{0, -5};
constexpr engine::Vec2 kTimerHidden{0, -90};
constexpr float kTimerSlideSeconds = 0.5f;
constexpr float kTimerPeriod = 0.5f;
constexpr double kFullBarSeconds = 3600;
constexpr int kSecondsInMinute = 60;

}  // namespace

void AdBoostButton::Bind() {
  OnClick("", &AdBoostButton::Click_AdBoost);
  Keep(core::ChangeNotify::Subscribe(core::ChangeNotifys::RefreshAdBoost, [this] { ShowOffer(); }));
  ShowOffer();
}

void AdBoostButton::ShowOffer() const {
  Find<shell::MyText>("tBoostMult").SetT([](shell::MyText& label) {
    label.SetText(shell::Text("k_adboost", core::DataMgr::GetBaseBoostMult(), core::DataMgr::GetBoostTime()));
  });
}

void AdBoostButton::Click_AdBoost() {
  // The handle is tested because the button may be gone when the callback comes.
  WatchAdForBoost([self = engine::Handle<AdBoostButton>(this)] {
    if (self) self->OnGranted();
  });
}

void AdBoostButton::OnGranted() {
  auto& flash = Find<engine::Rig>("skeletonBoostFlash");
  flash.SetActive(true);
  flash.Play("animation", /*loop=*/false);
  RestartCountdown();
}

void AdBoostButton::RestartCountdown() {
  // A grant during a running countdown would otherwise leave two routines writing the same text
  // and bar.
  StopAllRoutines();
  StartRoutine(IEBoostTimeHandle());
}

engine::Routine AdBoostButton::IEBoostTimeHandle() {
  engine::Node& timer = Find("imgBoostTimeBack");
  // A slide still under way would pull against the new position.
  engine::KillTweens(timer);
  if (AdBoostTimeLeft().TotalSeconds() > 0) {
    engine::AnchoredMoveTo(timer, kTimerShown, kTimerSlideSeconds);
  } else {
    timer.SetAnchoredPosition(kTimerHidden);
  }
  while (AdBoostTimeLeft().TotalSeconds() > 0) {
    ShowTimeLeft(AdBoostTimeLeft().TotalSeconds());
    co_await engine::Seconds(kTimerPeriod);
  }
  ShowTimeLeft(0);
  engine::AnchoredMoveTo(timer, kTimerHidden, kTimerSlideSeconds);
}

void AdBoostButton::ShowTimeLeft(double seconds) const {
  const int whole = static_cast<int>(seconds);
  // Minutes are not split into hours: 95.7 seconds give "01m 35s", and 5400 give "90m 00s".
  SetText("tBoostTime", base::Format("{0:00}m {1:00}s", whole / kSecondsInMinute, whole % kSecondsInMinute));
  // The bar is full at an hour, so 1800 seconds fill half of it.
  Find<engine::Image>("imgBoostTimeMask").SetFillAmount(static_cast<float>(seconds / kFullBarSeconds));
}

}  // namespace ladle::hud
