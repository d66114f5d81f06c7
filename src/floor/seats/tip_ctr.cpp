/*
 * Gathers tips into one sum and pays it out whole. A tap and a pet both go through Click_GetTip,
 * so they share its guard and its bookkeeping.
 */
#include "floor/seats/tip_ctr.h"

#include <utility>

#include "engine/draw/label.h"
#include "floor/effects/floor_effects.h"
#include "floor/effects/pop_in.h"
#include "floor/effects/taps.h"
#include "floor/rules/prices.h"

namespace ladle::floor {

void TipCtr::Bind() {
  pile_ = &Find("pile");
  pile_->SetPosition(itemPos_);
  OnTap(*this, "btTip", [this] { Click_GetTip(); });
}

void TipCtr::AddTip(const Long3& tip) {
  constexpr float kPopSeconds = 0.2f;
  tip_ += PiledTip(tip);
  // PiledTip can cut a small tip to nothing, and an empty pile stays hidden.
  if (!IsTipShow()) return;
  Find<engine::Label>("tTip").SetText("<sprite=0>" + tip_.ToDisplayString());
  PopIn(*pile_, kPopSeconds);
}

void TipCtr::Click_GetTip() {
  // A pet may arrive after the player has emptied the pile; that must not count towards the task.
  if (!IsTipShow()) return;
  const Long3 tip = std::exchange(tip_, Long3::zero);
  pile_->SetActive(false);
  DataMgr::UpdateTaskProgress(core::TaskType::CollectTip, 1);
  DataMgr::SetPlayerGold(DataMgr::PlayerGold() + tip);
  FloorEffects::ShowEffPayment(itemPos_, tip);
}

}  // namespace ladle::floor
