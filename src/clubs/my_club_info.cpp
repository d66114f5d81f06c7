/*
 * Turns the service's season answers into the level, progress and reward state that the club view
 * shows. The flag is the key to the rest: the player's contribution and the saved joining level
 * count only while their flag equals the current one. Level figures are worked out from the club's
 * total through the guild table, and the reward rules then compare that level with the claimed
 * ids.
 */
#include "clubs/my_club_info.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/core.h>

#include "base/text.h"
#include "core/codes/reward_type.h"
#include "core/data/club_state.h"
#include "core/data/data_mgr.h"
#include "core/native/native_bridge.h"
#include "core/tables/data_guild.h"
#include "core/utils/time_utils.h"
#include "shell/texts/text.h"

namespace ladle::clubs {
namespace {

constexpr int kFirstRewardLv = 2;
constexpr double kRedHours = 8;

// Rows count from 0, so level lv is described by row lv - 1.
const core::GameDatas::Guild& Row(int lv) { return core::DataMgr::dataGuild().GetGuild(lv); }

bool IsProfitRow(int lv) { return Row(lv).rewardType == core::RewardType::ProfitMultiplier; }

// Whole numbers, rounded to the nearest.
std::string F0(double value) { return fmt::format("{}", std::llround(value)); }

}  // namespace

int MyClubInfo::GetFlag() const { return seasonFlagInfo ? static_cast<int>(seasonFlagInfo->flag) : -1; }

int MyClubInfo::GetStartClubLv() const {
  return GetFlag() == core::club::JoinClubFlag.Get() ? core::club::JoinClubLv.Get() : 1;
}

void MyClubInfo::SetFlagData(const club_client::SeasonFlagInfo& flag) {
  // Compared before the new flag is stored, since GetFlag reads the old one. Fetching the same
  // season again keeps the contribution.
  if (GetFlag() != static_cast<int>(flag.flag)) {
    playerContribute = 0;
    contributeFlag_.reset();
  }
  seasonFlagInfo = flag;
  seaEndTime = GetSeasonEndTime();
}

void MyClubInfo::SetClubLvData(const club_client::SeasonGuildInfo& info) {
  seasonClubInfo = info;
  // The unsigned total is capped to the signed range, and again to int for the table lookup, so a
  // huge total stays at the maximum instead of turning negative.
  totalClubExp = static_cast<std::int64_t>(
      std::min<std::uint64_t>(info.contribute, std::numeric_limits<std::int64_t>::max()));
  const auto level = core::DataMgr::dataGuild().GetGuildLv(
      static_cast<int>(std::min<std::int64_t>(totalClubExp, std::numeric_limits<int>::max())));
  clubLv = level.lv;
  clubExp = level.exp;
  clubExpProgress = level.progress;
  clubNeedExp = level.needExp;
}

void MyClubInfo::SetRewardsList(const std::vector<std::string>& ids) {
  rewardIdList.clear();
  for (const std::string& id : ids) {
    // Ids that are not numbers are dropped.
    if (const auto number = base::TryParseInt(id)) rewardIdList.push_back(*number);
  }
}

void MyClubInfo::SetPlayerContribute(std::int64_t contribute) {
  playerContribute = contribute;
  contributeFlag_ = GetFlag();
}

bool MyClubInfo::IsClaimed(int rewardId) const { return std::ranges::count(rewardIdList, rewardId) > 0; }

bool MyClubInfo::IsClubMax() const { return clubLv >= core::DataMgr::clubLvMax(); }

base::DateTime MyClubInfo::GetSeasonEndTime() const {
  if (!seasonFlagInfo) return {};
  return core::Utils::GetUnixLocationTime(static_cast<std::int64_t>(seasonFlagInfo->endTime));
}

// Values are rounded to the nearest: 30 hours left is 1.25 days and shows "1d", 23.6 hours shows
// "24h". Exactly 8 hours is already red.
std::string MyClubInfo::GetShowEndTime() const {
  const base::TimeSpan left = seaEndTime - core::NativeBridge::Now();
  if (left.TotalDays() >= 1) return "<color=#42c62c>" + F0(left.TotalDays()) + "d</color>";
  if (left.TotalHours() < 1) return "<color=#DE1F2E>" + F0(left.TotalMinutes()) + "m</color>";
  const char* colour = left.TotalHours() > kRedHours ? "<color=#42c62c>" : "<color=#DE1F2E>";
  return colour + F0(left.TotalHours()) + "h</color>";
}

// A player who joined this season at level 3 starts looking at level 4, others at level 2. Profit
// levels are skipped because CheckProfitRewardsGet claims them. If 4 and 5 are claimed and 6 is
// not, the answer is 5, and CanClaimRewards holds once the club reaches 6.
int MyClubInfo::ShowRewardsIndex() const {
  const int last = core::DataMgr::clubLvMax();
  int i = GetFlag() == core::club::JoinClubFlag.Get() ? core::club::JoinClubLv.Get() + 1 : kFirstRewardLv;
  for (; i <= last; ++i) {
    if (!IsClaimed(i) && !IsProfitRow(i - 1)) return i - 1;
  }
  return last;
}

std::string MyClubInfo::GetClubExpProgress() const {
  if (IsClubMax()) return shell::Text("k_Level", shell::Text("k_max"));
  return fmt::format("{}/{} xp", clubExp, clubNeedExp);
}

// With clubExp 30 and levels needing 100 and then 150, adding 200 fills the first level and leaves
// 130: one level gained, progress 130/150. Adding 50 gains none and returns exp 50 with progress
// 80/100.
SalvagePreview MyClubInfo::AddGuildSalvageLv(std::int64_t exp) const {
  const int row = clubLv - 1;
  int gained = 0;
  std::int64_t carried = clubExp;
  std::int64_t rest = exp;
  while (rest >= 1) {
    const std::int64_t need = Row(row + gained).needExp;
    if (need == 0 || rest + carried < need) break;
    rest = rest + carried - need;
    // The club's existing exp counts towards the first level only.
    carried = 0;
    ++gained;
    if (rest <= 0) break;
  }
  const std::int64_t need = Row(row + gained).needExp;
  // A level that needs nothing is the last, and shows full.
  const float progress = need > 0 ? static_cast<float>(rest + carried) / static_cast<float>(need) : 1.0F;
  return {.levels = gained, .exp = rest, .progress = progress, .needExp = need};
}

}  // namespace ladle::clubs
