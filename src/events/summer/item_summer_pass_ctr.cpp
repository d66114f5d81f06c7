/*
 * Draws one level of the pass as three parallel cells, one per track, and handles their claims.
 * The cells share the same code: a track is mapped to its node names, its claimed state and
 * whether it is bought. A tap goes to the core claim, which decides the outcome; the row then
 * shows the grant and tells its owner, whose redraw brings the new state back through UpdateHud.
 */
#include "events/summer/item_summer_pass_ctr.h"

#include <array>

#include "base/format.h"
#include "core/summer/bean_summer_pass_mgr.h"
#include "engine/draw/image.h"
#include "events/summer/item_summer_rewards.h"
#include "inventory/rewards/reward_base.h"
#include "shell/feedback/tips_mgr.h"
#include "shell/texts/text.h"
#include "shell/widgets/my_button.h"

namespace ladle::events {
namespace {

using core::SummerPassTrack;

constexpr int kFirstLv = 1;
constexpr std::array kTracks = {SummerPassTrack::Free, SummerPassTrack::Silver, SummerPassTrack::Gold};

// The node names of one track's cell. The claim node marks a reward that can be taken now, the got
// node one already taken.
struct TrackParts {
  const char* button;
  const char* slot;
  const char* claim;
  const char* got;
};

TrackParts PartsOf(SummerPassTrack track) {
  switch (track) {
    case SummerPassTrack::Silver:
      return {"btSilver", "itemSilverReward", "goSilverClaim", "goSilverGet"};
    case SummerPassTrack::Gold:
      return {"btGold", "itemGoldReward", "goGoldClaim", "goGoldGet"};
    // Free leaves the switch and shares the final return, so the function has a result for every
    // value.
    case SummerPassTrack::Free:
      break;
  }
  return {"btFree", "itemFreeReward", "goFreeClaim", "goFreeGet"};
}

int StateOf(const core::SummerPassAttr& level, SummerPassTrack track) {
  if (track == SummerPassTrack::Silver) return level.silverState;
  if (track == SummerPassTrack::Gold) return level.goldState;
  return level.freeState;
}

bool IsBought(SummerPassTrack track) {
  const core::SummerPassBuyState& state = core::BeanSummerPassMgr::GetPassBuyState();
  if (track == SummerPassTrack::Silver) return state.isBuySilverPass;
  if (track == SummerPassTrack::Gold) return state.isBuyGoldPass;
  // The free track needs no purchase, so it always counts as bought.
  return true;
}

}  // namespace

void ItemSummerPassCtr::Bind() {
  for (const SummerPassTrack track : kTracks)
    OnClick(PartsOf(track).button, [this, track] { Click_Get(track); });
}

// The level must be stored before UpdateHud, which reads it to find the record and to compare with
// the pass level.
void ItemSummerPassCtr::SetData(int lv, bool isLast) {
  lv_ = lv;
  isLast_ = isLast;
  SetText("tLevelId", base::Format("{0}", lv));
  for (const SummerPassTrack track : kTracks) {
    const core::RewardSlot reward = core::SummerPassReward(lv, track);
    Find<ItemSummerRewards>(PartsOf(track).slot).SetData(reward.type, reward.value);
  }
  UpdateHud();
}

// With the pass at level 3, row 3 in the middle of the list shows the current line and both
// unlocked connectors, while row 4 is masked and shows only the locked ones. A row that is both
// first and last takes the first border, as the tests for the other two exclude it.
void ItemSummerPassCtr::UpdateHud() {
  const int passLv = core::BeanSummerPassMgr::GetPassBuyState().passLv;
  const bool isFirst = lv_ == kFirstLv;
  const bool isReached = passLv >= lv_;
  SetShown("iSilverLock", !IsBought(SummerPassTrack::Silver));
  SetShown("iGoldLock", !IsBought(SummerPassTrack::Gold));
  SetShown("iLineCurr", lv_ == passLv && !isLast_);
  SetShown("goMask", !isReached);
  SetShown("iLvBdFirst", isFirst);
  SetShown("iLvBdLast", !isFirst && isLast_);
  SetShown("iLvBdCenter", !isFirst && !isLast_);
  SetShown("iPUpLockLine", !isFirst);
  SetShown("iPUpUnlockLine", !isFirst && isReached);
  SetShown("iPDownLockLine", !isLast_);
  SetShown("iPDownUnlockLine", !isLast_ && isReached);
  Find<engine::Image>("iLvIdBack").SetEnabled(isReached);
  for (const SummerPassTrack track : kTracks) ShowTrack(track, isReached);
}

void ItemSummerPassCtr::ShowTrack(SummerPassTrack track, bool isReached) {
  const TrackParts parts = PartsOf(track);
  const core::SummerPassAttr* level = core::BeanSummerPassMgr::GetPassState(lv_);
  // A level without a record counts as unclaimed.
  const bool isClaimed = level && StateOf(*level, track) == 1;
  auto& button = Find<shell::MyButton>(parts.button);
  // Purchase is left out on purpose of this condition: the button of an unbought track still takes
  // taps, so that Click_Get can answer with the tip about the pass. Only the claim mark below
  // depends on the purchase.
  button.SetInteractable(isReached && !isClaimed);
  SetShown(parts.claim, isReached && !isClaimed && IsBought(track));
  SetShown(parts.got, isReached && isClaimed);
  Find<ItemSummerRewards>(parts.slot).UpdateHud();
}

// Answers from the claim marks as last drawn, so it is only as current as the latest UpdateHud.
bool ItemSummerPassCtr::CanGet() const {
  return Find(PartsOf(SummerPassTrack::Free).claim).IsActive() ||
         Find(PartsOf(SummerPassTrack::Silver).claim).IsActive() ||
         Find(PartsOf(SummerPassTrack::Gold).claim).IsActive();
}

void ItemSummerPassCtr::Click_Get(SummerPassTrack track) {
  const core::SummerPassClaim claim =
      core::ClaimSummerPassReward(lv_, track, inventory::RewardBase::InvestorProfit());
  if (claim.result == core::SummerClaimResult::NeedsPass) {
    shell::TipsMgr::CreateTips(shell::Text("k_unlockGoldPassInfo"));
    return;
  }
  // Any other refusal ends silently, with no grant shown and no callback.
  if (claim.result != core::SummerClaimResult::Claimed) return;
  Find<ItemSummerRewards>(PartsOf(track).slot).ShowGrant(claim.grant);
  if (claimed_) claimed_();
}

}  // namespace ladle::events
