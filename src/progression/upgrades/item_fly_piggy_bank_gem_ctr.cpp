/*
 * Plays a short flight: the view swells, then shrinks, fades and moves towards its target all at
 * once, and on landing sends UpdatePiggyBankState and destroys its own node. The target is read
 * when the flight starts, so SetData belongs before the node is shown.
 */
#include "progression/upgrades/item_fly_piggy_bank_gem_ctr.h"

#include "core/notify/change_notify.h"
#include "core/settings/game_setting.h"
#include "engine/tween/motions.h"
#include "engine/view/groups.h"

namespace ladle::progression {
namespace {

constexpr float kSwollenScale = 1.2f;
constexpr float kFlyingScale = 0.5f;
constexpr float kScaleSeconds = 0.15f;
constexpr float kFadeSeconds = 0.5f;
constexpr float kFlightSeconds = 0.35f;

}  // namespace

void ItemFlyPiggyBankGemCtr::SetData(engine::Vec2 targetPos) {
  targetPos_ = targetPos;
  SetText("tNum", std::to_string(core::Settings().addPiggyBankGems));
}

void ItemFlyPiggyBankGemCtr::DoAction() {
  engine::ScaleTo(GetNode(), kSwollenScale, kScaleSeconds).OnComplete([this] { Fly(); });
}

void ItemFlyPiggyBankGemCtr::Fly() {
  engine::ScaleTo(GetNode(), kFlyingScale, kScaleSeconds);
  engine::FadeTo(Find<engine::CanvasGroup>(""), 0, kFadeSeconds);
  // The move takes 0.35 s and the fade 0.5 s, so the landing, not the fade, ends the view.
  engine::MoveTo(GetNode(), targetPos_, kFlightSeconds).OnComplete([this] {
    core::ChangeNotify::OnDataChangeHandle(core::ChangeNotifys::UpdatePiggyBankState);
    GetNode().Destroy();
  });
}

}  // namespace ladle::progression
