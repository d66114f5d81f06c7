/*
 * Holds the pass's progress, one claim record per table row, and the rewards left over from an
 * event. Loading lays the stored claims over fresh records, so the table decides which levels
 * exist. Experience raises the level, and the level, the owned tracks and the claim records
 * together decide what can be claimed. InitEndReward has to run before ClearData, which resets the
 * progress and claims it reads.
 */
#include "core/summer/bean_summer_pass.h"

#include <algorithm>
#include <array>

#include "core/records/beans.h"
#include "core/summer/summer_event_mgr.h"
#include "core/tables/table_loader.h"
#include "core/utils/find_first.h"
#include "engine/prefs/pref_store.h"

namespace ladle::core {
namespace {

constexpr const char* kSummerProgressKey = "SummerPassBuyState";
constexpr const char* kSummerClaimsKey = "SummerPassAttr";
constexpr const char* kSummerEndRewardsKey = "SummerEndPassReward";

constexpr std::array kSummerPassTracks = {SummerPassTrack::Free, SummerPassTrack::Silver,
                                          SummerPassTrack::Gold};

// Oxygen, baits and pass experience are of no use once the event is over.
bool OutlastsSummer(const GameDatas::SummerPass& row, SummerPassTrack track) {
  // The order has to follow the values of SummerPassTrack, since the track is used as the index.
  const std::array rewards = {row.freeRewardType, row.silverRewardType, row.goldRewardType};
  const RewardType reward = rewards[static_cast<std::size_t>(track)];
  // Treats everything from Oxygen to PremiumBait as event goods, so a reward type added between
  // them in the enum would be left out as well.
  return reward < RewardType::Oxygen || reward > RewardType::PremiumBait;
}

}  // namespace

BeanSummerPass::BeanSummerPass() : passes_(LoadDatas<GameDatas::SummerPass>("SummerEvent/SummerPass")) {
  // Gives every row an unclaimed record first, so a level that the stored claims do not mention
  // starts unclaimed.
  InitBean();
  buyState_ = LoadOtherAttribute<SummerPassBuyState>(kSummerProgressKey);
  // The bound is the number of rows, which equals the top level as long as the table numbers its
  // levels from 1 without gaps.
  buyState_.passLv = ClampStored(kSummerProgressKey, "the pass level", buyState_.passLv, 0, GetPassLvMax());
  for (const SummerPassAttr& stored : LoadAttribute<std::vector<SummerPassAttr>>(kSummerClaimsKey)) {
    if (SummerPassAttr* level = FindFirst(attrs_, &SummerPassAttr::lv, stored.lv)) {
      *level = stored;
    } else {
      ReportUnknown(kSummerClaimsKey, "summer pass level", stored.lv);
    }
  }
  const SummerEndPassReward stored = LoadOtherAttribute<SummerEndPassReward>(kSummerEndRewardsKey);
  endRewards_.summerEventLastIndex = stored.summerEventLastIndex;
  for (std::size_t i = 0; i < stored.lv.size(); ++i) {
    if (!GetDataPass(stored.lv[i])) {
      ReportUnknown(kSummerEndRewardsKey, "summer pass level", stored.lv[i]);
    } else {
      // If the stored track list is the shorter one, the missing track is read as Free, the enum's
      // zero value.
      endRewards_.Add(stored.lv[i], i < stored.passType.size() ? stored.passType[i] : SummerPassTrack{});
    }
  }
}

void BeanSummerPass::InitBean() {
  buyState_ = {};
  attrs_.resize(passes_.size());
  std::ranges::transform(passes_, attrs_.begin(),
                         [](const GameDatas::SummerPass& row) { return SummerPassAttr{row.lv}; });
}

void BeanSummerPass::Save() const {
  SaveAttribute(kSummerProgressKey, buyState_);
  SaveAttribute(kSummerClaimsKey, attrs_);
}

void BeanSummerPass::ClearData() {
  InitBean();
  engine::Prefs().DeleteKey(kSummerProgressKey);
  engine::Prefs().DeleteKey(kSummerClaimsKey);
}

const GameDatas::SummerPass* BeanSummerPass::GetDataPass(int lv) const {
  return FindFirst(passes_, &GameDatas::SummerPass::lv, lv);
}

void BeanSummerPass::AddSummerPassExp(int exp) {
  buyState_.passExp += exp;
  // One gain can pass several levels. Say level 3 needs 100 and level 4 needs 150: at level 2 with
  // 80, a gain of 130 makes 210, which leaves 110 at level 3, 40 short of the next.
  while (GetCurrLvResidueExp() <= 0) {
    buyState_.passExp -= GetPassExpMax(buyState_.passLv + 1);
    buyState_.passLv = std::min(buyState_.passLv + 1, GetPassLvMax());
    // Ends the climb at the top. Without it an empty table, where the need is 0, would keep the
    // loop running forever.
    if (buyState_.passLv == GetPassLvMax()) break;
  }
  Save();
}

int BeanSummerPass::GetPassExpMax(int passLv) const {
  if (const GameDatas::SummerPass* row = GetDataPass(passLv)) return row->needExp;
  return passes_.empty() ? 0 : passes_.back().needExp;
}

int BeanSummerPass::GetCurrLvResidueExp() const {
  // Zero or less means that the next level is due, which is what AddSummerPassExp loops on.
  return GetPassExpMax(buyState_.passLv + 1) - buyState_.passExp;
}

bool BeanSummerPass::IsClaimable(const SummerPassAttr& level, SummerPassTrack track) const {
  if (level.lv > buyState_.passLv) return false;
  switch (track) {
    case SummerPassTrack::Free:
      return level.freeState == 0;
    case SummerPassTrack::Silver:
      return buyState_.isBuySilverPass && level.silverState == 0;
    case SummerPassTrack::Gold:
      return buyState_.isBuyGoldPass && level.goldState == 0;
  }
  return false;
}

bool BeanSummerPass::CanGetReward() const {
  return std::ranges::any_of(attrs_, [this](const SummerPassAttr& level) {
    return std::ranges::any_of(kSummerPassTracks,
                               [&](SummerPassTrack track) { return IsClaimable(level, track); });
  });
}

void BeanSummerPass::InitEndReward() {
  const int event = SummerEventMgr::SummerEventLastIndex.Get();
  // Leftovers of the same event do not stop it: the list is built again from the current claims.
  if (endRewards_.HasRewards() && endRewards_.summerEventLastIndex != event) return;
  endRewards_ = {.summerEventLastIndex = event};
  for (const SummerPassAttr& level : attrs_) {
    for (const SummerPassTrack track : kSummerPassTracks) {
      // The lookup is dereferenced unchecked because the records take their levels from the
      // table's rows.
      if (IsClaimable(level, track) && OutlastsSummer(*GetDataPass(level.lv), track))
        endRewards_.Add(level.lv, track);
    }
  }
  SaveAttribute(kSummerEndRewardsKey, endRewards_);
}

void BeanSummerPass::ClearEndReward() {
  // Resets the event index to 0 along with both lists.
  endRewards_.Clear();
  SaveAttribute(kSummerEndRewardsKey, endRewards_);
}

}  // namespace ladle::core
