/*
 * Tracks, for each city, the pass levels with their rewards and the state of the pass itself. Both
 * lists are built from the tables and then overlaid with the stored entries that still match.
 * Questions about the pass read a copy of the city's state, while changes go through pointers into
 * the lists. `SetPassBuy` and `AddPassExp` save by themselves; whoever changes an entry through a
 * getter has to call `Save`.
 */
#include "core/records/bean_pass.h"

#include <algorithm>

#include "core/data/data_mgr.h"
#include "core/records/beans.h"
#include "core/tables/data_city.h"
#include "core/utils/find_first.h"

namespace ladle::core {

namespace {

constexpr std::string_view kPassKey = "BeanPass";
constexpr std::string_view kPassBuyStateKey = "PassBuyState";

}  // namespace

BeanPass::BeanPass() {
  for (const auto& row : DataMgr::dataCity().passes())
    passAttrs_.push_back({.cityId = row.cityId, .lv = row.lv});
  for (const auto& row : DataMgr::dataCity().city()) buyStates_.push_back({.cityId = row.Group});

  for (const PassAttr& stored : LoadAttribute<std::vector<PassAttr>>(kPassKey)) {
    // Levels that are new in the tables keep their fresh state, and stored ones that the tables
    // lack are reported and skipped.
    if (PassAttr* built = GetPassState(stored.cityId, stored.lv)) {
      *built = stored;
    } else {
      ReportUnknown(kPassKey, fmt::format("a level of the pass of city {}:", stored.cityId), stored.lv);
    }
  }
  for (const PassBuyState& stored : LoadOtherAttribute<std::vector<PassBuyState>>(kPassBuyStateKey)) {
    if (PassBuyState* built = GetPassBuyState(stored.cityId)) {
      *built = stored;
    } else {
      ReportUnknown(kPassBuyStateKey, "city", stored.cityId);
    }
  }
}

void BeanPass::Save() const {
  SaveAttribute(kPassKey, passAttrs_);
  SaveAttribute(kPassBuyStateKey, buyStates_);
}

PassAttr* BeanPass::GetPassState(int cityId, int lv) {
  return FindFirst(passAttrs_, [=](const PassAttr& attr) { return attr.cityId == cityId && attr.lv == lv; });
}

std::vector<PassAttr*> BeanPass::GetCityPassStates(int cityId) {
  std::vector<PassAttr*> states;
  for (PassAttr& attr : passAttrs_) {
    if (attr.cityId == cityId) states.push_back(&attr);
  }
  return states;
}

std::vector<PassAttr*> BeanPass::GetCurrCityPassStates() { return GetCityPassStates(DataMgr::CurrCity()); }

PassBuyState* BeanPass::GetPassBuyState(int cityId) {
  return FindFirst(buyStates_, &PassBuyState::cityId, cityId);
}

PassBuyState* BeanPass::GetCurrBuyState() { return GetPassBuyState(DataMgr::CurrCity()); }

// Gives a copy, with a fresh state for a city that has none, so the callers need no null test.
// Changing the copy does not change the record.
PassBuyState BeanPass::StateOf(int cityId) const {
  const PassBuyState* state = FindFirst(buyStates_, &PassBuyState::cityId, cityId);
  return state ? *state : PassBuyState{.cityId = cityId};
}

bool BeanPass::IsPassBuy(int cityId) const { return StateOf(cityId).isBuyPass; }

bool BeanPass::IsCurrPassBuy() const { return IsPassBuy(DataMgr::CurrCity()); }

bool BeanPass::IsPassFinish() const {
  return StateOf(DataMgr::CurrCity()).passLv >= DataMgr::dataCity().GetCurrPassLvMax();
}

bool BeanPass::CanGetReward() const {
  const PassBuyState state = StateOf(DataMgr::CurrCity());
  // Levels above the one reached do not count. At pass level 3, a level 2 whose free reward is
  // taken and whose gold one is not counts only if the pass is bought.
  return std::ranges::any_of(passAttrs_, [&](const PassAttr& attr) {
    return attr.cityId == state.cityId && attr.lv <= state.passLv &&
           (attr.freeState == 0 || (state.isBuyPass && attr.goldState == 0));
  });
}

void BeanPass::SetCurrPassBuy() { SetPassBuy(DataMgr::CurrCity()); }

void BeanPass::SetPassBuy(int cityId) {
  PassBuyState* state = GetPassBuyState(cityId);
  if (!state) return;
  state->isBuyPass = true;
  Save();
}

void BeanPass::AddPassExp() {
  PassBuyState* state = GetCurrBuyState();
  if (!state) return;
  const DataCity& table = DataMgr::dataCity();
  // The limits are those of the current city, the one that `state` belongs to. If the next level
  // needs 5, the fifth call raises the level and the exp starts again from 0. At the last level
  // `std::min` keeps the level where it is.
  if (++state->passExp >= table.GetCurrPassExpMax(state->passLv + 1)) {
    state->passExp = 0;
    state->passLv = std::min(state->passLv + 1, table.GetCurrPassLvMax());
  }
  Save();
}

}  // namespace ladle::core
