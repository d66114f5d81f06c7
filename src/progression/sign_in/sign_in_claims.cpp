/*
 * Works out which day of the programme is open and pays out its reward. The state lives in the
 * player's record: the last day claimed, a flag for today and the time of the claim. A claim runs
 * in a fixed order: check, grant, record, save, notify. Listeners that read the record on a
 * notification therefore find the claim already in it.
 */
#include "progression/sign_in/sign_in_claims.h"

#include "core/analytics/ork_mgr.h"
#include "core/boxes/box_opening.h"
#include "core/boxes/equip_grants.h"
#include "core/data/data_mgr.h"
#include "core/native/native_bridge.h"
#include "core/notify/change_notify.h"
#include "core/records/bean_player.h"
#include "core/tables/data_sign_in.h"

namespace ladle::progression {
namespace {

using core::DataMgr;

void Grant(SignInReward reward, int value) {
  switch (reward) {
    case SignInReward::Gems:
      DataMgr::SetPlayerGems(DataMgr::PlayerGems() + value);
      core::OrkMgr::Event_gem_get(core::OrkGemType::sign_in, value);
      break;
    case SignInReward::SmallBox:
      // Its first item is a Rare wearable.
      core::OpenBox(core::BoxType::SmallBox, core::BoxFrom::AtOnce, core::BoxRandomState::FirstRare);
      break;
    case SignInReward::BigBox:
      core::OpenBox(core::BoxType::BigBox, core::BoxFrom::AtOnce);
      break;
    case SignInReward::Boost2X:
      DataMgr::beanPlayer().SetPur2XBoostTime();
      break;
    case SignInReward::Boost5X:
      DataMgr::beanPlayer().SetPur5XBoostTime();
      break;
    case SignInReward::Equip:
      // At level 0; its card flies to the equipment button.
      core::GrantEquip(value, 1, /*atInitialLevel=*/false);
      break;
    default:
      break;
  }
}

}  // namespace

SignInReward RewardOf(const core::GameDatas::SignIn& day) {
  return static_cast<SignInReward>(day.RewardType);
}

std::optional<int> ClaimableSignInDay() {
  const core::BeanPlayer& player = DataMgr::beanPlayer();
  // With six days claimed the candidate is day 7. After the last day the table has no row for the
  // next number, so nothing is claimable.
  const int day = player.SignInDay() + 1;
  if (player.IsSignInToDay() || !DataMgr::dataSignIn().GetSignIn(day)) return std::nullopt;
  return day;
}

bool CanGrantSignIn(int day) {
  const core::GameDatas::SignIn* row = DataMgr::dataSignIn().GetSignIn(day);
  if (!row) return false;
  switch (RewardOf(*row)) {
    case SignInReward::SmallBox:
      return core::CanOpenBox(core::BoxType::SmallBox);
    case SignInReward::BigBox:
      return core::CanOpenBox(core::BoxType::BigBox);
    default:
      return true;
  }
}

bool ClaimSignIn(int day) {
  // An empty optional is unequal to every number, so this also refuses when no day is open.
  // CanGrantSignIn has found the row, which is why the next line may dereference it.
  if (ClaimableSignInDay() != day || !CanGrantSignIn(day)) return false;
  const core::GameDatas::SignIn& row = *DataMgr::dataSignIn().GetSignIn(day);
  Grant(RewardOf(row), row.RewardValue);
  core::BeanPlayer& player = DataMgr::beanPlayer();
  player.SetSignInDay(day);
  player.SetIsSignInToDay(true);
  player.SetDtSignInTime(core::NativeBridge::Now());
  player.Save();
  core::ChangeNotify::OnDataChangeHandle(core::ChangeNotifys::GemChange);
  core::ChangeNotify::OnDataChangeHandle(core::ChangeNotifys::BoxChange);
  core::ChangeNotify::OnDataChangeHandle(core::ChangeNotifys::SignIn);
  return true;
}

base::TimeSpan TimeToNextSignIn() {
  // After a claim on the 3rd at 15:00 the target is 00:00 on the 4th, so at 22:30 this gives 1h
  // 30m.
  return DataMgr::beanPlayer().DtSignInTime().Date().AddDays(1) - core::NativeBridge::Now();
}

}  // namespace ladle::progression
