/*
 * Draws, stores and pays the rows of one showing. Draw fills the list and writes it to a
 * preference, Load reads it back, Claim writes it again after a payment, and ClaimRest deletes it.
 * The presence of that preference is what marks a showing as waiting. Claims work on the rows in
 * memory, so Draw or Load has to come first.
 */
#include "progression/staff/invite_rewards.h"

#include <algorithm>
#include <string>

#include "base/json_mapping.h"
#include "base/random.h"
#include "core/analytics/ork_mgr.h"
#include "core/data/data_mgr.h"
#include "core/notify/change_notify.h"
#include "core/records/bean_player.h"
#include "core/records/beans.h"
#include "core/settings/game_setting.h"
#include "engine/prefs/pref.h"
#include "engine/runtime/runtime.h"

namespace ladle::progression {
namespace {

using core::DataMgr;

constexpr int kPlayers = 6;
// A player whose equipment earns little is sometimes hired by nobody.
constexpr int kLowProfit = 26;
constexpr float kNobodyChance = 0.5f;
constexpr float kListedNameChance = 0.3f;

// The rows of the showing that is open, until it closes.
const engine::TextPref StoredRows{"InviteRewardRows"};

// The balance is set and saved before the change is announced, so that a listener reading the gems
// finds the new sum.
void Grant(int gems) {
  DataMgr::SetPlayerGems(DataMgr::PlayerGems() + gems);
  DataMgr::beanPlayer().Save();
  core::OrkMgr::Event_gem_get(core::OrkGemType::invite_reward, gems);
  core::ChangeNotify::OnDataChangeHandle(core::ChangeNotifys::GemChange);
}

// Names from the list, and otherwise numbered players, none twice and none within the player's own.
std::vector<std::string> DrawNames() {
  base::Random& random = engine::Rng();
  std::vector<std::string> listed = core::Settings().playerNames;
  std::vector<std::string> names;
  const std::string& own = DataMgr::beanPlayer().PlayerName();
  while (static_cast<int>(names.size()) < kPlayers) {
    if (random.Value() < kListedNameChance && !listed.empty()) {
      const auto pick = listed.begin() + random.Range(0, static_cast<int>(listed.size()));
      names.push_back(std::move(*pick));
      // Erasing the picked entry keeps a listed name from being drawn twice, and drops the string
      // that was just moved from.
      listed.erase(pick);
      continue;
    }
    std::string name;
    // The own name is searched for the drawn one, not compared with it: for a player called
    // Player123, the draws Player1, Player12 and Player123 are all repeated.
    do {
      name = "Player" + std::to_string(random.Range(1, 9999));
    } while (std::ranges::count(names, name) > 0 || own.find(name) != std::string::npos);
    names.push_back(std::move(name));
  }
  return names;
}

}  // namespace

bool InviteRewards::IsWaiting() { return StoredRows.Has(); }

bool InviteRewards::Draw() {
  rows_.clear();
  // A profit of 26 still takes the chance of nobody; from 27 on, the list is always drawn.
  if (DataMgr::SkillValue(core::EquipSkill::Profit) <= kLowProfit && engine::Rng().Value() < kNobodyChance) {
    return false;
  }
  for (const std::string& name : DrawNames()) rows_.emplace_back().player.InitEquip(name, false);
  Store();
  return true;
}

bool InviteRewards::Load() {
  rows_ = core::TryLoadAttribute<std::vector<InviteRewardRow>>(StoredRows.Key(), base::LogLevel::Error)
              .value_or(std::vector<InviteRewardRow>());
  // An empty result also removes the key, or IsWaiting would go on reporting a showing that has no
  // rows.
  if (rows_.empty()) StoredRows.Delete();
  return !rows_.empty();
}

void InviteRewards::Store() const { StoredRows.Set(base::ToJson(rows_)); }

int InviteRewards::Claim(int index) {
  if (index < 0 || index >= static_cast<int>(rows_.size()) || rows_[index].claimed) return 0;
  rows_[index].claimed = true;
  Grant(1);
  Store();
  return 1;
}

int InviteRewards::ClaimRest() {
  // Counted before the loop marks the rows. Once all are marked, a further call pays 0, and a late
  // Claim returns before its Store, so it cannot bring back the deleted key.
  const auto rest = static_cast<int>(std::ranges::count(rows_, false, &InviteRewardRow::claimed));
  for (InviteRewardRow& row : rows_) row.claimed = true;
  if (rest > 0) Grant(rest);
  StoredRows.Delete();
  return rest;
}

}  // namespace ladle::progression
