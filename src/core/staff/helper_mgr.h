// The invited helper: a list of candidates, a timed hire that an ad can repeat once, and a cooldown.
#pragma once

#include <optional>
#include <vector>

#include "base/date_time.h"
#include "core/codes/character_type.h"
#include "core/codes/equip_codes.h"
#include "core/staff/bean_helper.h"
#include "engine/prefs/pref.h"

namespace ladle::core {

enum class HireState {
  ListDue = -1,
  Choosing = 0,
  Hired = 1,
  HireEnded = 2,  // an ad hires the same helper again, until the cooldown ends
  HiredAgain = 3,
  Cooldown = 4,
};

class HelperMgr {
 public:
  static constexpr int RefreshHelperCountMax = 3;
  static constexpr int RefreshHelperGemsCost = 5;

  // 0: never refreshed. 1: the next list holds one candidate with the best odds. 2: that one was given.
  static inline const engine::IntPref FirstRefreshHelper{"FirstRefreshHelper", 0};
  // The refreshes since the last hire.
  static inline const engine::IntPref RefreshHelperCountTotal{"RefreshHelperCountTotal", 0};
  // The ad refreshes that are left.
  static inline const engine::IntPref RefreshHelperCount{"RefreshHelperCount", RefreshHelperCountMax};

  static HireState HelperState();
  static void SetHelperState(HireState state);
  static bool IsWorking();
  // The invite rewards that are left today.
  static int CurrDayGetInviteRewardCount();
  static void SetCurrDayGetInviteRewardCount(int count);

  // What the hired helper adds to a skill of such a character.
  static int HelperSkillValue(EquipSkill skill, CharacterType characterType = CharacterType::Worker);
  static int HelperSkillValue(EquipSkill skill, const BeanHelper& helper);

  // Loads what is stored, and catches up with the clock.
  HelperMgr();

  // A hire that is found to have ended at start-up (`isInit`) cannot be repeated.
  void CheckTime(bool isInit);
  // Each checks the state again: a hire while choosing, the ad's second hire once the first has ended.
  // False changes nothing.
  bool ChooseHelper(const BeanHelper& selectHelper);
  bool ChooseHelperAdsAgain();
  void GiveUpAskHelper();

  const std::vector<BeanHelper>& helpers() const { return helpers_; }
  // Null when nobody is hired.
  const BeanHelper* inviteHelperBean() const { return hired_ ? &*hired_ : nullptr; }
  // The end of the hire, and after that of the cooldown.
  base::DateTime dtHelperInviteEndTime() const { return endTime_; }
  void SetEndTime(base::DateTime time);
  base::TimeSpan TimeLeft() const;

  // Set it when the next list was paid for with an ad, so that it does not refill the ad refreshes.
  bool isAdsRefreshHelper = false;
  bool isShowHelperRedDot = true;

 private:
  void LoadHelperBean();
  void InitHelperBean();
  void OfferNewList();
  void Hire(HireState state);
  void EndHire(bool canRepeat);

  std::vector<BeanHelper> helpers_;
  std::optional<BeanHelper> hired_;
  base::DateTime endTime_;
};

}  // namespace ladle::core
