/*
 * Decides whether the player may leave the current restaurant, grants the reward and records the
 * pending move. BeginRenovation and BeginFlight split on whether the restaurant is the city's
 * last, so at most one of them can succeed. Both check everything before Depart, which makes the
 * changes. Depart also remembers the chapter that was left, and CanMoveOn refuses that chapter
 * from then on, so a second click cannot pay twice.
 */
#include "progression/big_map/moves.h"

#include <memory>

#include "core/data/data_mgr.h"
#include "core/data/pending_move.h"
#include "core/guide/guide_flags.h"
#include "core/native/native_bridge.h"
#include "core/records/bean_chapter.h"
#include "core/records/bean_pass.h"
#include "core/records/bean_player.h"
#include "core/tables/data_city.h"
#include "core/tables/data_scenes.h"
#include "engine/runtime/service.h"

namespace ladle::progression {

using core::DataMgr;
using core::GameMode;

namespace {

// A restaurant stays loaded for a moment after it has been paid for.
struct Departure {
  // Weak, so that it does not keep the old chapter alive. Once another chapter is loaded the two
  // differ, and moving is possible again without a reset.
  std::weak_ptr<core::BeanChapter> chapter;
};

bool HasDeparted() {
  return engine::Service<Departure>().chapter.lock() == DataMgr::GetData<core::BeanChapter>();
}

// An event's last restaurant leads nowhere: the event ends by its own rules.
bool ModeAllowsMove() {
  const GameMode mode = DataMgr::gameMode();
  if (mode == GameMode::Event || mode == GameMode::Summer) return !DataMgr::CanNextCity();
  return mode == GameMode::Normal || mode == GameMode::Endless;
}

// The boxes, the task reports and the move itself are stored in this one frame; the screen that follows
// stores the new place.
SceneReward Depart(core::TaskType task, core::PendingMove move) {
  // From here on HasDeparted is true for this chapter.
  engine::Service<Departure>().chapter = DataMgr::GetData<core::BeanChapter>();
  DataMgr::UpdateTaskProgress(task, 1);
  const SceneReward reward = RewardOfScene(DataMgr::SceneId());
  // A type the game does not know grants nothing, whatever its count.
  if (reward.box) DataMgr::SetBoxNum(*reward.box, DataMgr::BoxNum(*reward.box) + reward.count);
  DataMgr::beanPlayer().Save();
  core::SetPendingMove(move);
  return reward;
}

}  // namespace

SceneReward RewardOfScene(int sceneId) {
  const core::GameDatas::Scenes* row = DataMgr::dataScenes().GetScene(sceneId);
  if (!row) return {};
  SceneReward reward{.count = row->RewardBoxNum};
  if (row->RewardBoxType == 0) reward.box = core::BoxType::SmallBox;
  if (row->RewardBoxType == 1) reward.box = core::BoxType::BigBox;
  // In the endless mode a row with 0 boxes still gives one, provided its type is known.
  if (reward.count == 0 && DataMgr::gameMode() == GameMode::Endless) reward.count = 1;
  return reward;
}

bool LeadsToEndlessMode(int sceneId) {
  if (DataMgr::gameMode() != GameMode::Normal) return false;
  const core::DataScenes& scenes = DataMgr::dataScenes();
  const int city = DataMgr::CurrCity();
  // From the city's last restaurant the next is scene 0 of the city after it, otherwise the
  // following scene in the same city. A missing row means that normal play ends here.
  return DataMgr::CanNextCity(sceneId) ? !scenes.GetScene(city + 1, 0) : !scenes.GetScene(city, sceneId + 1);
}

bool CanMoveOn() { return !HasDeparted() && ModeAllowsMove() && DataMgr::beanChapter().CanRenovate(); }

bool IsHeldByPassRewards() { return DataMgr::beanPass().CanGetReward(); }

bool BeginRenovation() {
  namespace guide = core::guide;
  if (DataMgr::CanNextCity() || !CanMoveOn()) return false;

  const SceneReward reward = Depart(core::TaskType::Renovate, core::PendingMove::NextScene);
  // Moves on from -1 alone, and just when boxes are granted, so a later state is not set back.
  if (reward.count > 0 && guide::GuideOpenBox.Get() == -1) guide::GuideOpenBox.Set(0);
  guide::GuideGoRenovate.Set(1);
  if (guide::GuideEndlessRenovate.Get() == 1) guide::GuideEndlessRenovate.Set(2);
  return true;
}

FlightResult BeginFlight() {
  if (!DataMgr::CanNextCity() || !CanMoveOn()) return FlightResult::Refused;
  // Asked after the rules of the move, so a download is not requested for a flight that would be
  // refused by them.
  if (!core::NativeBridge::IsLoadAsset()) return FlightResult::NeedsDownload;
  // With 5 normal cities, ids 0 to 4 may fly and 5 is refused.
  if (DataMgr::CityId() >= DataMgr::dataCity().GetNormalCityCount()) return FlightResult::Refused;

  DataMgr::SaveGame();
  Depart(core::TaskType::NextCity, core::PendingMove::NextCity);
  return FlightResult::Begun;
}

}  // namespace ladle::progression
