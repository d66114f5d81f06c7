#include "core/calendar/adventure_mgr.h"

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "core/analytics/ork_mgr.h"
#include "core/calendar/event_transition.h"
#include "core/data/data_mgr.h"
#include "core/requests/event_requests.h"
#include "core/requests/feature_requests.h"
#include "core/requests/requests.h"
#include "core/settings/game_setting.h"
#include "core/tables/data_adventure.h"
#include "engine/runtime/service.h"

namespace ladle::core {
namespace {

struct Ladder {
  AdventureTrack track;
  int cityId;
  const engine::IntPref& freeKeys;
  const engine::IntPref& highest;
  const engine::IntPref& selected;

  int LastLevel() const { return DataMgr::dataAdventure().GetMaxLevel(static_cast<int>(track)) - 1; }
};

constexpr std::array<Ladder, 2> kLadders = {{
    {AdventureTrack::Ring, -5, AdventureMgr::Adventure1FreeKeyNum, AdventureMgr::AdventureRingLevel,
     AdventureMgr::SelectRingLevel},
    {AdventureTrack::Necklace, -6, AdventureMgr::Adventure2FreeKeyNum, AdventureMgr::AdventureNecklaceLevel,
     AdventureMgr::SelectNecklaceLevel},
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

int AdventureMgr::GetAdventureFreeKeyNum(AdventureTrack track) { return LadderOf(track).freeKeys.Get(); }

int AdventureMgr::GetAdventureLevel(AdventureTrack track) { return LadderOf(track).highest.Get(); }

int AdventureMgr::GetAdventureSelectLevel(AdventureTrack track) { return LadderOf(track).selected.Get(); }

void AdventureMgr::RefillFreeKeys() {
  for (const Ladder& ladder : kLadders)
    ladder.freeKeys.Set(std::max(ladder.freeKeys.Get(), Settings().freeAdventureKeyMax));
}

void AdventureMgr::DebugSetLevelToMax() {
  for (const Ladder& ladder : kLadders) {
    if (ladder.LastLevel() >= 0) ladder.highest.Set(ladder.LastLevel());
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
  SetAdventureIndex(track);
  autoShowAdventureIndex() = track;
  OrkMgr::Event_risk_enter(GetAdventureSelectLevel(track) + 1);
  Open(SaveOfflineTimeRequest{});
  DataMgr::SaveGame();
  Open(AdventureTransitionRequest{});
}

void AdventureMgr::ExitEvent() { Open(AdventureTransitionRequest{}); }

void AdventureMgr::SetStartAdventure() {
  SetSpAdventureChallengeTime(base::TimeSpan::FromSeconds(AdventureChallengeTime()));
}

base::TimeSpan AdventureMgr::SpAdventureChallengeTime() { return CurrentRun().challengeTime; }

void AdventureMgr::SetSpAdventureChallengeTime(base::TimeSpan time) { CurrentRun().challengeTime = time; }

engine::Routine AdventureMgr::FinishEvent() {
  co_await CelebrateEventWin();
  // The window comes first: it rolls the rewards of the level that was played, and may add a key.
  Open(AdventureEndRequest{.won = true});
  SetAdventureFreeKeySub();
  SetNext();
}

void AdventureMgr::LoseEvent() { Open(AdventureEndRequest{.won = false}); }

void AdventureMgr::SetAdventureFreeKeySub() {
  const engine::IntPref& freeKeys = CurrentLadder().freeKeys;
  const engine::IntPref& keys = freeKeys.Get() > 0 ? freeKeys : AdventureGoldKeyNum;
  keys.Set(keys.Get() - 1);
}

void AdventureMgr::SetNext() {
  const Ladder& ladder = CurrentLadder();
  const int highest = ladder.highest.Get();
  if (highest >= ladder.LastLevel() || ladder.selected.Get() != highest) return;
  ladder.highest.Set(highest + 1);
  ladder.selected.Set(highest + 1);
}

std::optional<AdventureTrack>& AdventureMgr::autoShowAdventureIndex() { return CurrentRun().reopen; }

void AdventureMgr::AutoShowSelectView() {
  if (inAdventureEvent() || !autoShowAdventureIndex()) return;
  Open(AdventureRequest{*autoShowAdventureIndex()});
  autoShowAdventureIndex().reset();
}

}  // namespace ladle::core
