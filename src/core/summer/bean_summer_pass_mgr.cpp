/*
 * Holds one summer pass record as an engine service and forwards calls to it. `LoadData` has to
 * build the record first, since the other calls reach it through the same optional. Added
 * experience, a bought track and a save finish by refreshing the end rewards, which `HasEndReward`
 * later weighs against the week of the last opened event.
 */
#include "core/summer/bean_summer_pass_mgr.h"

#include <optional>

#include "core/native/native_bridge.h"
#include "core/summer/summer_event_mgr.h"
#include "core/utils/find_first.h"
#include "engine/runtime/service.h"

namespace ladle::core {
namespace {

std::optional<BeanSummerPass>& LoadedPass() { return engine::Service<std::optional<BeanSummerPass>>(); }

}  // namespace

// `emplace` destroys a record that is already there, so references and pointers taken from it
// dangle after a second load.
void BeanSummerPassMgr::LoadData() { LoadedPass().emplace(); }

void BeanSummerPassMgr::SaveData() {
  beanSummerPass().Save();
  InitEndReward();
}

void BeanSummerPassMgr::ClearData() { beanSummerPass().ClearData(); }

// `value()` throws `std::bad_optional_access` if `LoadData` has not run.
BeanSummerPass& BeanSummerPassMgr::beanSummerPass() { return LoadedPass().value(); }

const std::vector<GameDatas::SummerPass>& BeanSummerPassMgr::GetSummerPassDataList() {
  return beanSummerPass().PassesData();
}

const GameDatas::SummerPass* BeanSummerPassMgr::GetSummerPassData(int lv) {
  return beanSummerPass().GetDataPass(lv);
}

std::vector<SummerPassAttr>& BeanSummerPassMgr::GetPassStates() { return beanSummerPass().PassAttrs(); }

SummerPassAttr* BeanSummerPassMgr::GetPassState(int lv) {
  return FindFirst(GetPassStates(), &SummerPassAttr::lv, lv);
}

SummerPassBuyState& BeanSummerPassMgr::GetPassBuyState() { return beanSummerPass().PassBuyState(); }

void BeanSummerPassMgr::AddSummerPassExp(int exp) {
  beanSummerPass().AddSummerPassExp(exp);
  InitEndReward();
}

int BeanSummerPassMgr::GetCurrLvResidueExp() { return beanSummerPass().GetCurrLvResidueExp(); }

bool BeanSummerPassMgr::IsPassFinish() { return GetPassBuyState().passLv >= beanSummerPass().GetPassLvMax(); }

// False for the free track too, as that one is not bought: a caller must not read it as locked.
bool BeanSummerPassMgr::IsPassBuy(OrkGemType passType) {
  return (passType == OrkGemType::summer_silver_pass && GetPassBuyState().isBuySilverPass) ||
         (passType == OrkGemType::summer_gold_pass && GetPassBuyState().isBuyGoldPass);
}

// The flag is set before the save, so the end rewards are recorded anew with the track already
// bought.
void BeanSummerPassMgr::SetPassBuy(OrkGemType passType) {
  if (passType == OrkGemType::summer_silver_pass) GetPassBuyState().isBuySilverPass = true;
  if (passType == OrkGemType::summer_gold_pass) GetPassBuyState().isBuyGoldPass = true;
  SaveData();
}

bool BeanSummerPassMgr::CanGetReward() { return beanSummerPass().CanGetReward(); }

// Once the event is no longer open the record stays as it is, so a save made after the pass was
// cleared cannot replace it.
void BeanSummerPassMgr::InitEndReward() {
  if (SummerEventMgr::IsSummerEventOpen()) beanSummerPass().InitEndReward();
}

void BeanSummerPassMgr::ClearEndReward() { beanSummerPass().ClearEndReward(); }

bool BeanSummerPassMgr::HasEndReward() {
  // The index kept with the rewards is compared with the week of the last opened event: 30 against
  // 30 is not due, 30 against 37 is.
  const SummerEndPassReward& rewards = beanSummerPass().endPassRewards();
  return NativeBridge::IsSyncTime() && rewards.HasRewards() &&
         rewards.summerEventLastIndex != SummerEventMgr::SummerEventLastIndex.Get();
}

}  // namespace ladle::core
