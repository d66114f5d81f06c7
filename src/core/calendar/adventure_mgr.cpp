/*
 * Runs both adventure tracks through one set of functions, with a Ladder holding what differs
 * between them. Progress and keys live in stored preferences; the current track, the clock and the
 * pending reopening live in an AdventureRun that is lost on restart. Most getters answer for the
 * current track, so SetAdventureIndex or EnterEvent has to come first. A win goes through
 * FinishEvent, which rolls the rewards, then spends the key and moves the level on.
 */
#include "core/calendar/adventure_mgr.h"

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "core/analytics/ork_mgr.h"
#include "core/calendar/event_transition.h"
#include "core/data/data_mgr.h"
#include "core/records/bean_vault.h"
#include "core/records/beans.h"
#include "core/requests/event_requests.h"
#include "core/requests/requests.h"
#include "core/settings/game_setting.h"
#include "core/tables/data_adventure.h"
#include "core/tables/data_equip.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/service.h"

namespace ladle::core {
namespace {

// Refers to the preferences rather than copying their values, so each read and write through a
// ladder goes to the stored number.
struct Ladder {
  AdventureTrack track;
  int cityId;
  const engine::IntPref& freeKeys;
  const engine::IntPref& highest;
  const engine::IntPref& selected;

  // Levels count from 0, so a track of 10 levels ends at 9. A track without levels gives -1, which
  // callers have to allow for.
  int LastLevel() const { return DataMgr::dataAdventure().GetMaxLevel(static_cast<int>(track)) - 1; }
};

// The order must follow the values of AdventureTrack, because LadderOf uses the track as an index.
constexpr std::array<Ladder, 2> kLadders = {{
    {AdventureTrack::Ring, AdventureMgr::kRingCity, AdventureMgr::Adventure1FreeKeyNum,
     AdventureMgr::AdventureRingLevel, AdventureMgr::SelectRingLevel},
    {AdventureTrack::Necklace, AdventureMgr::kNecklaceCity, AdventureMgr::Adventure2FreeKeyNum,
     AdventureMgr::AdventureNecklaceLevel, AdventureMgr::SelectNecklaceLevel},
}};

struct AdventureRun {
  AdventureTrack track = AdventureTrack::Ring;
  bool inside = false;
  std::optional<AdventureTrack> reopen;
  base::TimeSpan challengeTime;
};

AdventureRun& CurrentRun() { return engine::Service<AdventureRun>(); }

const Ladder& LadderOf(AdventureTrack track) { return kLadders.at(static_cast<std::size_t>(track)); }

const Ladder& CurrentLadder() { return LadderOf(CurrentRun().track); }

// A stored level that the track does not have reads as its nearest.
AdventureSceneData SelectedLevel() {
  const Ladder& ladder = CurrentLadder();
  const int level = std::min(ladder.selected.Get(), ladder.LastLevel());
  return DataMgr::dataAdventure().GetAdventureSceneData(static_cast<int>(ladder.track), level);
}

}  // namespace

void AdventureMgr::ClampStoredLevels() {
  for (const Ladder& ladder : kLadders) {
    ClampStored(ladder.highest, 0, ladder.LastLevel());
    // Bounded by the highest level just corrected, so the order matters. On a track of 10 levels,
    // a stored highest of 14 and selection of 12 both become 9.
    ClampStored(ladder.selected, 0, ladder.highest.Get());
  }
}

int AdventureMgr::GetAdventureFreeKeyNum(AdventureTrack track) { return LadderOf(track).freeKeys.Get(); }

bool AdventureMgr::HasKey(AdventureTrack track) {
  return GetAdventureFreeKeyNum(track) > 0 || AdventureGoldKeyNum.Get() > 0;
}

int AdventureMgr::GetAdventureLevel(AdventureTrack track) { return LadderOf(track).highest.Get(); }

int AdventureMgr::GetAdventureSelectLevel(AdventureTrack track) { return LadderOf(track).selected.Get(); }

void AdventureMgr::RefillFreeKeys() {
  // The larger number wins, so extra keys survive the new day: with a daily number of 5, 2 becomes
  // 5 and 7 stays 7.
  for (const Ladder& ladder : kLadders)
    ladder.freeKeys.Set(std::max(ladder.freeKeys.Get(), Settings().freeAdventureKeyMax));
}

void AdventureMgr::DebugSetLevelToMax() {
  for (const Ladder& ladder : kLadders) {
    // Without levels the last one is -1, which must not be stored.
    if (ladder.LastLevel() >= 0) ladder.highest.Set(ladder.LastLevel());
  }
}

void AdventureMgr::SelectLevelOfScene(AdventureTrack track, int sceneId) {
  const Ladder& ladder = LadderOf(track);
  for (int level = 0; level <= ladder.LastLevel(); ++level) {
    if (DataMgr::dataAdventure().GetAdventureSceneData(static_cast<int>(track), level).sceneId != sceneId)
      continue;
    ladder.selected.Set(level);
    // The highest level is only ever raised here. If no level plays the scene, the loop ends with
    // both numbers unchanged.
    ladder.highest.Set(std::max(ladder.highest.Get(), level));
    return;
  }
}

AdventureTrack AdventureMgr::AdventureIndex() { return CurrentRun().track; }

void AdventureMgr::SetAdventureIndex(AdventureTrack track) { CurrentRun().track = track; }

int AdventureMgr::AdventCityId() { return CurrentLadder().cityId; }

int AdventureMgr::AdventSceneId() { return SelectedLevel().sceneId; }

std::string AdventureMgr::GetAdventureMapPath() {
  return fmt::format("{}_{}", AdventCityId(), AdventSceneId());
}

float AdventureMgr::GetAdventureCoefficient() { return static_cast<float>(SelectedLevel().diffCoeff); }

int AdventureMgr::GetAdventureRewardNum() { return SelectedLevel().rewardNum; }

int AdventureMgr::AdventureChallengeTime() { return SelectedLevel().challengeTime; }

bool& AdventureMgr::inAdventureEvent() { return CurrentRun().inside; }

void AdventureMgr::EnterEvent(AdventureTrack track) {
  // A call during a running transition changes nothing, neither the track nor the one to reopen.
  if (IsTransitionRunning()) return;
  SetAdventureIndex(track);
  autoShowAdventureIndex() = track;
  // Reported counting from 1, so the first level is sent as 1.
  OrkMgr::Event_risk_enter(GetAdventureSelectLevel(track) + 1);
  StartAdventureTransition(/*isSave=*/true);
}

// Nothing of a run is kept, so there is nothing to save on the way out.
void AdventureMgr::ExitEvent() { StartAdventureTransition(/*isSave=*/false); }

// Sets the clock to the full time of the selected level, so the track has to be chosen before this
// is called.
void AdventureMgr::SetStartAdventure() {
  SetSpAdventureChallengeTime(base::TimeSpan::FromSeconds(AdventureChallengeTime()));
}

base::TimeSpan AdventureMgr::SpAdventureChallengeTime() { return CurrentRun().challengeTime; }

void AdventureMgr::SetSpAdventureChallengeTime(base::TimeSpan time) { CurrentRun().challengeTime = time; }

engine::Routine AdventureMgr::FinishEvent() {
  co_await CelebrateEventWin();
  // The rewards are those of the level that was played, and a key that they add is spent first.
  Open(AdventureEndRequest{.won = true, .reward = RollReward()});
  // Must follow the roll. With 0 free keys and 3 gold ones, an extra key makes 1 free key, which
  // is spent here, and the 3 gold keys remain.
  SetAdventureFreeKeySub();
  SetNext();
}

AdventureReward AdventureMgr::RollReward() {
  const AdventureSceneData level = SelectedLevel();
  const EquipType type =
      AdventureIndex() == AdventureTrack::Ring ? EquipType::EquipRing : EquipType::EquipNecklace;
  AdventureReward reward;
  // Kept outside the loop so that it carries over between items. With rates of 70, 20 and 5 and
  // the rest 0, a roll of 97 exceeds every sum and repeats the previous quality, or Common for the
  // first item.
  auto quality = EquipQuality::Common;
  for (int index = 0; index < level.rewardNum; ++index) {
    const float roll = engine::Rng().Range(0.f, 100.f);
    double sum = 0;
    // Odds short of 100 leave the rest to the quality drawn before.
    for (int each = 0; each < kQualityCount; ++each) {
      sum += level.rates.at(static_cast<std::size_t>(each));
      if (sum > roll) {
        quality = static_cast<EquipQuality>(each);
        break;
      }
    }
    const DataEquip::Pool pool = type == EquipType::EquipRing
                                     ? DataMgr::dataEquip().GetAllRingForQuality(quality)
                                     : DataMgr::dataEquip().GetAllNecklaceForQuality(quality);
    // An empty pool costs the player this item, so there may be fewer than rewardNum. Its quality
    // still serves as the fallback for the next one.
    if (pool.empty()) continue;
    const auto pick = static_cast<std::size_t>(engine::Rng().Range(0, static_cast<int>(pool.size())));
    reward.items.push_back(DataMgr::beanEquip().AddNewEquip(*pool[pick], /*isBlueprint=*/true));
  }
  DataMgr::beanEquip().Save();

  constexpr float kPercent = 100;
  // The vault value is a chance in percent: at 15, rolls below 15 add a key, and at 0 none does.
  if (engine::Rng().Value() * kPercent < DataMgr::beanVault().GetVaultVal(VaultGroup::AdventureReward)) {
    const engine::IntPref& freeKeys = CurrentLadder().freeKeys;
    freeKeys.Set(freeKeys.Get() + 1);
    reward.isExtraKey = true;
  }
  return reward;
}

// Asks only for the end window; keys and levels stay as they are.
void AdventureMgr::LoseEvent() { Open(AdventureEndRequest{.won = false}); }

void AdventureMgr::SetAdventureFreeKeySub() {
  const engine::IntPref& freeKeys = CurrentLadder().freeKeys;
  const engine::IntPref& keys = freeKeys.Get() > 0 ? freeKeys : AdventureGoldKeyNum;
  // When neither kind is left, the gold count is the one looked at, and a count of 0 or below is
  // left alone.
  if (keys.Get() > 0) keys.Set(keys.Get() - 1);
}

void AdventureMgr::SetNext() {
  const Ladder& ladder = CurrentLadder();
  const int highest = ladder.highest.Get();
  // With a last level of 9 and a highest of 4, winning level 4 moves both numbers to 5. Replaying
  // level 2 changes nothing, nor does winning level 9 once it is the highest.
  if (highest >= ladder.LastLevel() || ladder.selected.Get() != highest) return;
  ladder.highest.Set(highest + 1);
  ladder.selected.Set(highest + 1);
}

std::optional<AdventureTrack>& AdventureMgr::autoShowAdventureIndex() { return CurrentRun().reopen; }

void AdventureMgr::AutoShowSelectView() {
  // While the player is still inside, the track stays pending for a later call.
  if (inAdventureEvent() || !autoShowAdventureIndex()) return;
  Open(AdventureRequest{*autoShowAdventureIndex()});
  // Cleared after the request has read it, so one entry reopens the selection once.
  autoShowAdventureIndex().reset();
}

}  // namespace ladle::core
