/*
 * Drives the hire through its stored state. CheckTime ends a hire, then the cooldown, and rolls a
 * new list of candidates; the player's choices start or repeat a hire in between. One end time
 * serves both the hire and the cooldown, and the state tells which is meant. State, end time, list
 * and hired helper are each written to preferences as they change, so the constructor can resume
 * from them in the next run.
 */
#include "core/staff/helper_mgr.h"

#include <algorithm>
#include <string>
#include <utility>

#include "base/json_mapping.h"
#include "base/random.h"
#include "core/data/data_mgr.h"
#include "core/native/native_bridge.h"
#include "core/notify/change_notify.h"
#include "core/records/beans.h"
#include "core/settings/game_setting.h"
#include "core/tables/data_equip.h"
#include "engine/runtime/runtime.h"

namespace ladle::core {
namespace {

constexpr int kFewestCandidates = 4;
constexpr int kMostCandidates = 6;
constexpr float kListedNameChance = 0.3f;
constexpr float kHighOddsChance = 0.1f;
// From this many refreshes on, every list holds one candidate with the best odds.
constexpr int kRefreshesForBestOdds = 5;

const engine::IntPref StoredHireState{"HelperState", static_cast<int>(HireState::ListDue)};
const engine::DateTimePref HelperInviteEndTime{"HelperInviteEndTime"};
const engine::TextPref SaveHelperList{"SaveHelperList"};
const engine::TextPref InviteHelperBean{"InviteHelperBean"};

// Built on each call because its default comes from the settings, which a constant at namespace
// scope would have to load during static initialization.
engine::IntPref InviteRewardCount() {
  return engine::IntPref{"CurrDayGetInviteRewardCount", Settings().helperInviteRewardCount};
}

// Draws the names of one list, none of them twice.
class CandidateNames {
 public:
  // About three names in ten come from the settings' list while it lasts. The rest are "Player"
  // with a number from 1 to 9998, drawn again if this list of candidates already has it.
  std::string Next() {
    base::Random& random = engine::Rng();
    if (random.Value() < kListedNameChance && !listed_.empty()) {
      const auto pick = listed_.begin() + random.Range(0, static_cast<int>(listed_.size()));
      std::string name = std::move(*pick);
      listed_.erase(pick);
      return name;
    }
    int number = 0;
    do {
      number = random.Range(1, 9999);
    } while (std::ranges::count(numbers_, number) > 0);
    numbers_.push_back(number);
    return "Player" + std::to_string(number);
  }

 private:
  // A copy, so that erasing a drawn name leaves the shared settings whole.
  std::vector<std::string> listed_ = Settings().playerNames;
  std::vector<int> numbers_;
};

}  // namespace

HireState HelperMgr::HelperState() { return static_cast<HireState>(StoredHireState.Get()); }

void HelperMgr::SetHelperState(HireState state) { StoredHireState.Set(static_cast<int>(state)); }

bool HelperMgr::IsWorking() {
  const HireState state = HelperState();
  return state == HireState::Hired || state == HireState::HiredAgain;
}

int HelperMgr::CurrDayGetInviteRewardCount() { return InviteRewardCount().Get(); }

void HelperMgr::SetCurrDayGetInviteRewardCount(int count) { InviteRewardCount().Set(count); }

int HelperMgr::HelperSkillValue(EquipSkill skill, CharacterType characterType) {
  // hired_ outlasts the hire so that an ad can repeat it, hence the check of the state. For the
  // Helper type itself the skills count off the job too.
  if (characterType != CharacterType::Helper && !IsWorking()) return 0;
  const BeanHelper* helper = DataMgr::helperMgr().inviteHelperBean();
  return helper ? HelperSkillValue(skill, *helper) : 0;
}

int HelperMgr::HelperSkillValue(EquipSkill skill, const BeanHelper& helper) {
  int sum = 0;
  for (const EquipAttr* item : helper.equipAttrs()) sum += DataMgr::dataEquip().GetSkillValue(*item, skill);
  return sum;
}

HelperMgr::HelperMgr() {
  // Loading comes first, because CheckTime compares the clock with the loaded end time and may at
  // once end the hire or replace the list.
  LoadHelperBean();
  CheckTime(true);
}

namespace {

// A helper keeps the items that the tables still hold.
void DropUnknownItems(std::string_view key, BeanHelper& helper) {
  for (std::optional<EquipAttr>* item :
       {&helper.hat, &helper.clothing, &helper.hand, &helper.hand2, &helper.ring, &helper.necklace}) {
    // An empty slot is skipped before its id is read.
    if (!*item || DataMgr::dataEquip().GetEquip((*item)->id)) continue;
    ReportUnknown(key, "item", (*item)->id);
    item->reset();
  }
}

}  // namespace

void HelperMgr::LoadHelperBean() {
  endTime_ = HelperInviteEndTime.Get();
  switch (HelperState()) {
    case HireState::Choosing:
      helpers_ =
          TryLoadAttribute<std::vector<BeanHelper>>(SaveHelperList.Key()).value_or(std::vector<BeanHelper>());
      for (BeanHelper& helper : helpers_) DropUnknownItems(SaveHelperList.Key(), helper);
      break;
    case HireState::Hired:
    case HireState::HireEnded:
    case HireState::HiredAgain:
      hired_ = TryLoadAttribute<BeanHelper>(InviteHelperBean.Key());
      if (hired_) DropUnknownItems(InviteHelperBean.Key(), *hired_);
      break;
    case HireState::Cooldown:
      break;
    // Takes in ListDue and any stored number outside the enum. Both become ListDue, for which
    // CheckTime offers a list without looking at the clock.
    default:
      SetHelperState(HireState::ListDue);
  }
}

base::TimeSpan HelperMgr::TimeLeft() const { return endTime_ - NativeBridge::Now(); }

// Makes at most one step per call. If both the hire and its cooldown have run out, the first call
// ends the hire and the next one offers the list. Choosing has no time limit, so it returns at
// once.
void HelperMgr::CheckTime(bool isInit) {
  const HireState state = HelperState();
  if (state == HireState::Choosing) return;
  if (state != HireState::ListDue && TimeLeft() > base::TimeSpan()) return;
  // Only a first hire can be repeated; after HiredAgain the cooldown follows directly.
  if (IsWorking()) return EndHire(state == HireState::Hired && !isInit);
  if (state == HireState::Cooldown) InviteHelperBean.Delete();
  OfferNewList();
}

void HelperMgr::EndHire(bool canRepeat) {
  SetHelperState(canRepeat ? HireState::HireEnded : HireState::Cooldown);
  // The cooldown counts from the end of the hire, however late that is noticed.
  SetEndTime(endTime_.AddSeconds(Settings().helperCdTime));
  ChangeNotify::OnDataChangeHandle(ChangeNotifys::ChangeHelperState);
  ChangeNotify::OnDataChangeHandle(ChangeNotifys::HelperTimeUp);
}

void HelperMgr::OfferNewList() {
  isShowHelperRedDot = true;
  InitHelperBean();
  SetHelperState(HireState::Choosing);
  // Reads the flag and clears it in one step, so an ad spares the refill for a single list.
  if (!std::exchange(isAdsRefreshHelper, false)) RefreshHelperCount.Set(RefreshHelperCountMax);
  ChangeNotify::OnDataChangeHandle(ChangeNotifys::InitHelper);
}

void HelperMgr::InitHelperBean() {
  base::Random& random = engine::Rng();
  const int count = random.Range(kFewestCandidates, kMostCandidates + 1);
  const int refreshes = RefreshHelperCountTotal.Get();
  const bool isFirstRefresh = FirstRefreshHelper.Get() == 1;
  if (isFirstRefresh) FirstRefreshHelper.Set(2);
  // The condition is the whole "or". The value -1 matches no index, so no candidate is then
  // promised the best odds. The first-refresh flag has just been moved from 1 to 2, so that
  // promise is kept once.
  const int best = isFirstRefresh || refreshes >= kRefreshesForBestOdds ? random.Range(0, count) : -1;

  CandidateNames names;
  helpers_.assign(count, {});
  for (int index = 0; index < count; ++index) {
    const std::string name = names.Next();
    // With no refreshes the flag is false. With one or two it is true, though OddsRowFor gives row
    // 1 either way. From three on, each candidate has a one in ten chance: at four refreshes that
    // means row 2 instead of row 1.
    const bool hasHighOdds = refreshes > 2 ? random.Value() < kHighOddsChance : refreshes > 0;
    if (index == best) {
      helpers_[index].InitEquipHeight(name);
    } else {
      helpers_[index].InitEquip(name, hasHighOdds);
    }
  }
  SaveHelperList.Set(base::ToJson(helpers_));
}

bool HelperMgr::ChooseHelper(const BeanHelper& selectHelper) {
  if (HelperState() != HireState::Choosing) return false;
  // Copies the candidate, which may be an element of helpers(), so the hire does not depend on the
  // list afterwards.
  hired_ = selectHelper;
  Hire(HireState::Hired);
  return true;
}

bool HelperMgr::ChooseHelperAdsAgain() {
  // hired_ is tested as well because loading may have found no helper, and Hire dereferences it.
  if (HelperState() != HireState::HireEnded || !hired_) return false;
  Hire(HireState::HiredAgain);
  return true;
}

// Needs hired_ to be set. The time runs from now, so a repeat replaces the cooldown's end that
// EndHire stored. The notifications come last, so that listeners find the new state and end time
// in place.
void HelperMgr::Hire(HireState state) {
  SetEndTime(NativeBridge::Now().AddSeconds(Settings().helperActivateTime));
  SetHelperState(state);
  SaveHelperList.Delete();
  InviteHelperBean.Set(base::ToJson(*hired_));
  ChangeNotify::OnDataChangeHandle(ChangeNotifys::ChangeHelperState);
  ChangeNotify::OnDataChangeHandle(ChangeNotifys::HireHelper);
}

void HelperMgr::GiveUpAskHelper() {
  if (HelperState() != HireState::HireEnded) return;
  // The end time stays as it is: EndHire already set it to the end of the cooldown, so declining
  // neither shortens nor extends the wait.
  SetHelperState(HireState::Cooldown);
  ChangeNotify::OnDataChangeHandle(ChangeNotifys::ChangeHelperState);
}

// Keeps the member, which TimeLeft reads, in step with the preference, which the next run loads.
void HelperMgr::SetEndTime(base::DateTime time) {
  endTime_ = time;
  HelperInviteEndTime.Set(time);
}

}  // namespace ladle::core
