#include "progression/staff/invite_rewards.h"

#include <algorithm>
#include <string>

#include "base/random.h"
#include "core/analytics/ork_mgr.h"
#include "core/data/data_mgr.h"
#include "core/notify/change_notify.h"
#include "core/records/bean_player.h"
#include "core/settings/game_setting.h"
#include "engine/runtime/runtime.h"

namespace ladle::progression {
namespace {

using core::DataMgr;

constexpr int kPlayers = 6;
// A player whose equipment earns little is sometimes hired by nobody.
constexpr int kLowProfit = 26;
constexpr float kNobodyChance = 0.5f;
constexpr float kListedNameChance = 0.3f;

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
      listed.erase(pick);
      continue;
    }
    std::string name;
    do {
      name = "Player" + std::to_string(random.Range(1, 9999));
    } while (std::ranges::count(names, name) > 0 || own.find(name) != std::string::npos);
    names.push_back(std::move(name));
  }
  return names;
}

}  // namespace

bool InviteRewards::Draw() {
  players_.clear();
  claimed_.clear();
  if (DataMgr::SkillValue(core::EquipSkill::Profit) <= kLowProfit && engine::Rng().Value() < kNobodyChance) {
    return false;
  }
  for (const std::string& name : DrawNames()) players_.emplace_back().InitEquip(name, false);
  claimed_.assign(players_.size(), false);
  return true;
}

int InviteRewards::Claim(int index) {
  if (index < 0 || index >= static_cast<int>(claimed_.size()) || claimed_[index]) return 0;
  claimed_[index] = true;
  Grant(1);
  return 1;
}

int InviteRewards::ClaimRest() {
  const auto rest = static_cast<int>(std::ranges::count(claimed_, false));
  claimed_.assign(claimed_.size(), true);
  if (rest > 0) Grant(rest);
  return rest;
}

}  // namespace ladle::progression
