/*
 * Draws one level of the pass and claims its two rewards. SetData fixes the level, its rewards and
 * its place in the list, and UpdateHud derives the locks, lines and buttons from the pass record
 * of the current city. Taps go to the core claim rule, whose result decides between a tip,
 * nothing, or the grant's animation with a redraw. CanGet reads the marks that UpdateHud has
 * drawn, so it is as fresh as the last refresh.
 */
#include "inventory/rewards/item_pass_ctr.h"

#include "base/format.h"
#include "core/data/data_mgr.h"
#include "core/guide/guide_flags.h"
#include "core/records/bean_pass.h"
#include "core/rewards/pass_claim.h"
#include "core/tables/data_city.h"
#include "engine/ui/button.h"
#include "shell/feedback/tips_mgr.h"
#include "shell/texts/text.h"

namespace ladle::inventory {
namespace {

using core::PassTrack;

constexpr int kGuidePassTapped = 1;
constexpr int kFirstLv = 1;

}  // namespace

void ItemPassCtr::Bind() {
  itemFreeReward_ = Find<ItemPassReward>("itemFreeReward");
  itemGoldReward_ = Find<ItemPassReward>("itemGoldReward");
  OnClick("btFree", [this] { Click_Get(static_cast<int>(PassTrack::Free)); });
  OnClick("btGold", [this] { Click_Get(static_cast<int>(PassTrack::Gold)); });
}

// Call it before UpdateHud is of use, since lv_ and isLast_ steer all that UpdateHud draws.
void ItemPassCtr::SetData(int lv, bool isLast) {
  lv_ = lv;
  isLast_ = isLast;
  SetText("tLevelId", base::Format("{0}", lv));
  const core::RewardSlot free = core::PassReward(lv, PassTrack::Free);
  const core::RewardSlot gold = core::PassReward(lv, PassTrack::Gold);
  itemFreeReward_->SetData(lv, free.type, free.value);
  itemGoldReward_->SetData(lv, gold.type, gold.value);
  // Exactly one of the three backs shows. Level 1 takes the first one even when it is also the
  // last level.
  SetShown("iLvBdFirst", lv == kFirstLv);
  SetShown("iLvBdLast", lv != kFirstLv && isLast);
  SetShown("iLvBdCenter", lv != kFirstLv && !isLast);
  SetSprite("btGold", gold.type == core::RewardType::GivenEquip ? "ui/card_selected" : "ui/card:butter");
  UpdateHud();
}

void ItemPassCtr::UpdateHud() {
  core::BeanPass& pass = core::DataMgr::beanPass();
  const int city = core::DataMgr::CurrCity();
  const core::PassBuyState* progress = pass.GetPassBuyState(city);
  const core::PassAttr* state = pass.GetPassState(city, lv_);
  // A city without progress counts as pass level 0 with no gold pass, so its rows, numbered from
  // 1, are all locked.
  const int passLv = progress ? progress->passLv : 0;
  const bool bought = progress && progress->isBuyPass;
  const bool reached = passLv >= lv_;
  const bool isFirst = lv_ == kFirstLv;

  SetShown("iGoldLock", !bought);
  // With passLv 3, rows 1 to 3 count as reached and row 3 alone carries the current line, unless
  // it is the last row, which has nothing below it to divide.
  SetShown("iLineCurr", lv_ == passLv && !isLast_);
  SetShown("goMask", !reached);
  SetShown("iPUpLockLine", !isFirst);
  SetShown("iPUpUnlockLine", !isFirst && reached);
  // The lower line joins a row to the next one, so it is left out on the last row, except when
  // that is also the first.
  SetShown("iPDownLockLine", isFirst || !isLast_);
  SetShown("iPDownUnlockLine", (isFirst || !isLast_) && reached);

  auto& btFree = Find<engine::Button>("btFree");
  auto& btGold = Find<engine::Button>("btGold");
  SetSprite("iLvIdBack", reached ? "ui/disc:carrot" : "ui/disc:stone");
  // A reached level may still have no claim state; it is then drawn with no claim marks and dead
  // buttons, as an unreached one is.
  if (!reached || !state) {
    btFree.SetInteractable(false);
    btGold.SetInteractable(false);
    for (const char* mark : {"goFreeClaim", "goFreeGet", "goGoldClaim", "goGoldGet", "effGoldGet"})
      SetShown(mark, false);
  } else {
    btFree.SetInteractable(state->freeState == 0);
    SetShown("goFreeClaim", state->freeState == 0);
    SetShown("goFreeGet", state->freeState != 0);
    const bool goldClaimed = state->goldState != 0;
    // Stays live without the gold pass, so that a tap can reach Click_Get and bring up the tip
    // about unlocking it. The claim mark below does require the pass.
    btGold.SetInteractable(!goldClaimed);
    SetShown("goGoldClaim", !goldClaimed && bought);
    SetShown("goGoldGet", goldClaimed);
    SetShown("effGoldGet", !goldClaimed);
  }
  itemFreeReward_->UpdateHud();
  itemGoldReward_->UpdateHud();
  // The tutorial points at the first level's free reward.
  SetShown("goGuideArrow", isFirst && core::guide::GuidePass.Get() == kGuidePassTapped);
}

// Looks at the marks instead of the record, so call UpdateHud first if the record may have
// changed.
bool ItemPassCtr::CanGet() const { return Find("goFreeClaim").IsActive() || Find("goGoldClaim").IsActive(); }

void ItemPassCtr::Click_Get(int type) {
  // Numbers other than the two tracks are dropped before the cast, so the rule never sees an
  // invalid track.
  if (type != static_cast<int>(PassTrack::Free) && type != static_cast<int>(PassTrack::Gold)) return;
  const auto track = static_cast<PassTrack>(type);
  const core::PassClaim claim = core::ClaimPassReward(lv_, track, RewardBase::InvestorProfit());
  if (claim.result == core::PassClaimResult::NeedsGoldPass) {
    shell::TipsMgr::CreateTips(shell::Text("k_unlockGoldPassInfo"));
    return;
  }
  // Any other refusal, such as a second claim, ends silently.
  if (claim.result != core::PassClaimResult::Claimed) return;
  (track == PassTrack::Gold ? itemGoldReward_ : itemFreeReward_)->ShowGrant(claim.grant);
  // Redraws this row before the owner is told, so an owner that asks CanGet in its callback gets
  // the state after the claim.
  UpdateHud();
  if (claimed_) claimed_();
}

}  // namespace ladle::inventory
