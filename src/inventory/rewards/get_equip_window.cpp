/*
 * Plays one granted item's card at a time. ShowWindow queues requests that come while a card is
 * up; OnShowSetData fades the panel in, and ShowCard then clones a card from the template and
 * starts all its tweens at once. The card either flies to the equipment button or fades in place,
 * and both ways end in Finish, which closes the window. WindowHided then shows the next request in
 * the queue.
 */
#include "inventory/rewards/get_equip_window.h"

#include <fmt/format.h>

#include "core/data/data_mgr.h"
#include "core/settings/game_setting.h"
#include "core/tables/data_equip.h"
#include "core/tables/rows/equip_rows.h"
#include "engine/tween/motions.h"
#include "engine/view/graphic.h"
#include "engine/view/groups.h"
#include "inventory/rewards/item_get_equip_ctr.h"
#include "shell/feedback/fly_target.h"
#include "shell/windows/back_key.h"

namespace ladle::inventory {
namespace {

// The delays count from ShowCard, after the panel's 0.2 s fade-in. In a flight the card shrinks
// and moves from 1.5 to 2.5 s and fades from 2.3 to 2.5 s, while the panel fades from 2 to 2.2 s,
// so the end of the move comes last. In place, the fade ends at 1.7 s.
constexpr float kPanelInSeconds = 0.2f;
constexpr float kLightInDelay = 0.1f;
constexpr float kLightInSeconds = 0.3f;
constexpr float kPanelOutDelay = 2;
constexpr float kPanelOutSeconds = 0.2f;
constexpr float kShrinkDelay = 1.5f;
constexpr float kFlightSeconds = 1;
constexpr float kShrunkScale = 0.2f;
constexpr float kCardOutDelay = 2.3f;
constexpr float kLightOutDelay = 1.2f;
constexpr float kFadeSeconds = 0.2f;
constexpr float kShrinkInPlaceSeconds = 0.5f;

}  // namespace

void GetEquipWindow::ShowWindow(const Request& request) {
  if (IsWindowShowed()) {
    pending_.push_back(request);
    return;
  }
  BaseWindow::ShowWindow(request);
}

void GetEquipWindow::OnShowSetData(const Request& request) {
  // Held until WindowHided clears it, so the back key can't cut the animation short.
  shell::BackKey::SetCantUseBackspaceClose(true);
  SetShown("tNum", request.count.has_value());
  SetText("tNum", fmt::format("x{}", request.count.value_or(1)));
  auto& panel = Find<engine::CanvasGroup>("pGetEquip");
  // A card that fades in place closes the window at 1.7 s, before the panel's fade-out is due at 2
  // s. If that tween were left over, it would hide the next card.
  engine::KillTweens(panel);
  panel.SetAlpha(0);
  Find<engine::Graphic>("iLight").SetAlpha(0);
  engine::FadeTo(panel, 1, kPanelInSeconds).OnComplete([self = engine::Handle<GetEquipWindow>(this)] {
    if (self) self->ShowCard();
  });
}

void GetEquipWindow::ShowCard() {
  const Request& request = GetRequest();
  const core::GameDatas::Equip* row = core::DataMgr::dataEquip().GetEquip(request.equipId);
  if (!row) {
    // An unknown id shows no card, and closing here keeps the window from staying up empty with
    // the back key blocked.
    CloseWindow();
    return;
  }
  const core::GameSetting& settings = core::Settings();
  // An actual item brings its own quality, which may differ from its table row's; without one the
  // row decides.
  const core::EquipQuality quality = request.item ? request.item->quality : row->Quality;
  const core::EquipQualitySprites& res = settings.GetEquipQualitySprites(quality);
  const std::string icon = settings.GetEquipIcon(row->IconName);
  // The clone starts inactive, so it isn't seen half set up; Show2 activates it.
  auto& card = *Find("itemGetEquip").Clone(&Find("Panel"), /*active=*/false).Get<ItemGetEquipCtr>();
  if (row->Type == core::EquipType::EquipEgg) {
    card.SetDataForEgg(icon, res);
  } else {
    // An item that comes with the request is never drawn as a blueprint, whatever its row's
    // starting level.
    card.SetData(icon, res, !request.item && row->InitLv == core::kBlueprintLv);
  }
  if (request.item) card.SetLv(request.item->lv);

  engine::FadeTo(Find<engine::Graphic>("iLight"), 1, kLightInSeconds).SetDelay(kLightInDelay);
  card.Show2();
  engine::FadeTo(Find<engine::CanvasGroup>("pGetEquip"), 0, kPanelOutSeconds).SetDelay(kPanelOutDelay);
  if (request.item || !shell::FlyTarget::IsShown(shell::FlyPlace::Equip)) {
    FadeInPlace(card);
  } else {
    FlyToEquipButton(card);
  }
}

void GetEquipWindow::FlyToEquipButton(ItemGetEquipCtr& card) {
  auto& node = card.GetNode();
  engine::FadeTo(node.Find<engine::CanvasGroup>(""), 0, kFadeSeconds).SetDelay(kCardOutDelay);
  engine::ScaleTo(node, kShrunkScale, kFlightSeconds).SetDelay(kShrinkDelay);
  engine::FadeTo(Find<engine::Graphic>("iLight"), 0, kLightInSeconds).SetDelay(kLightOutDelay);
  // The target is used without a test, so call this only after FlyTarget::IsShown has confirmed
  // it, as ShowCard does.
  const engine::Vec2 target = shell::FlyTarget::At(shell::FlyPlace::Equip)->GetNode().Position();
  engine::MoveTo(node, target, kFlightSeconds)
      .SetDelay(kShrinkDelay)
      .OnComplete(
          [self = engine::Handle<GetEquipWindow>(this), card = engine::Handle<ItemGetEquipCtr>(&card)] {
            if (self && card) self->Finish(*card);
          });
}

void GetEquipWindow::FadeInPlace(ItemGetEquipCtr& card) {
  auto& node = card.GetNode();
  engine::ScaleTo(node, kShrunkScale, kShrinkInPlaceSeconds).SetDelay(kShrinkDelay);
  engine::FadeTo(Find<engine::Graphic>("iLight"), 0, kFadeSeconds).SetDelay(kShrinkDelay);
  engine::FadeTo(node.Find<engine::CanvasGroup>(""), 0, kFadeSeconds)
      .SetDelay(kShrinkDelay)
      .OnComplete(
          [self = engine::Handle<GetEquipWindow>(this), card = engine::Handle<ItemGetEquipCtr>(&card)] {
            if (self && card) self->Finish(*card);
          });
}

void GetEquipWindow::Finish(ItemGetEquipCtr& card) {
  // In place, the scale tween still has 0.3 s to run when the fade ends, so it is stopped before
  // its node is destroyed.
  engine::KillTweens(card.GetNode());
  CloseWindow();
  card.GetNode().Destroy();
}

void GetEquipWindow::WindowHided() {
  shell::BackKey::SetCantUseBackspaceClose(false);
  if (pending_.empty()) return;
  // Copied, not referenced, because pop_front destroys the queue's element before ShowWindow reads
  // it.
  const Request next = pending_.front();
  pending_.pop_front();
  ShowWindow(next);
}

}  // namespace ladle::inventory
