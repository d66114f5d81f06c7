/*
 * Two coroutines, one for cars and one for people, each wait a random gap, spawn one actor and
 * wait again. Load settles the routes, gaps and whether each stream runs at all, and OnStart then
 * fetches the skins before it starts the loops. A spawned actor is dressed, put at the start of
 * its route and sent to the end, where it destroys itself, so the manager keeps no list of them.
 */
#include "floor/visitors/passerby_mgr.h"

#include "core/utils/random_utils.h"
#include "engine/templates/templates.h"
#include "floor/map/map_mgr.h"
#include "floor/rules/chance.h"

namespace ladle::floor {
namespace {

constexpr float kSecondsToLinger = 0.1f;
constexpr float kEvenChance = 50;
constexpr int kLeftRouteOnly = 1;
constexpr int kRightRouteOnly = 2;

// Where only one of a pair of routes is given, it serves for both.
PasserbyData ReadRoute(const Attributes& attributes, std::string_view name, std::string_view otherName) {
  const std::vector<Vec2> points = attributes.Points(attributes.Has(name) ? name : otherName);
  if (points.size() > 2 || points.size() == 1) attributes.Reject(name);
  return points.empty() ? PasserbyData{} : PasserbyData{points[0], points[1]};
}

}  // namespace

void PasserbyCtr::Load(const Attributes& attributes) {
  PlayerBase::Load(attributes);
  speed_ = attributes.Float("speed");
}

void PasserbyCtr::SetData(PasserbyData route) {
  SetPosition(route.spawnPos);
  // The node goes a tenth of a second after it arrives, not inside the callback that ends the
  // walk.
  GoTo(route.leavePos, [this] { Invoke(kSecondsToLinger, [this] { GetNode().Destroy(); }); });
}

void PasserbyMgr::Load(const Attributes& attributes) {
  const std::vector<Vec2> randomPos = attributes.Points("randomPos");
  // SpawnPasserby takes the first two points, so a shorter list is ignored and the fixed routes
  // are used.
  if (attributes.Bool("isPasserbyRandomMoved") && randomPos.size() > 1) randomPos_ = randomPos;
  carDir_ = attributes.Int("carDir");

  // One route is enough, since ReadRoute lends it to the other side. With neither, the stream is
  // off whatever isSpawnCar says.
  const bool hasCarRoute = attributes.Has("leftCar") || attributes.Has("rightCar");
  cars_ = {attributes.Bool("isSpawnCar", true) && hasCarRoute, ReadRoute(attributes, "leftCar", "rightCar"),
           ReadRoute(attributes, "rightCar", "leftCar"), attributes.Float("carSpawnTimeMin"),
           attributes.Float("carSpawnTimeMax")};
  // Random points alone also keep people coming, as they replace both routes.
  const bool hasFootRoute =
      attributes.Has("leftPasserby") || attributes.Has("rightPasserby") || !randomPos_.empty();
  people_ = {attributes.Bool("isSpawnPasserby", true) && hasFootRoute,
             ReadRoute(attributes, "leftPasserby", "rightPasserby"),
             ReadRoute(attributes, "rightPasserby", "leftPasserby"), attributes.Float("passerbyTimeMin"),
             attributes.Float("passerbyTimeMax")};
}

void PasserbyMgr::OnStart() {
  cars_.skins = MapMgr::Instance()->Spawner().CarSkins();
  people_.skins = MapMgr::Instance()->Spawner().GuestSkins();
  StartRoutine(Run(cars_, &PasserbyMgr::SpawnCar));
  StartRoutine(Run(people_, &PasserbyMgr::SpawnPasserby));
}

// The wait comes before the spawn, so the street starts empty. A stream that is off ends its
// routine at once.
Routine PasserbyMgr::Run(const Stream& stream, void (PasserbyMgr::*spawn)()) {
  while (stream.isOn) {
    co_await Seconds(engine::Rng().Range(stream.shortestGap, stream.longestGap));
    (this->*spawn)();
  }
}

void PasserbyMgr::SpawnCar() {
  // With carDir_ at 2 both tests fail and the right route is taken; with 0 the coin decides.
  const bool isLeft = carDir_ == kLeftRouteOnly || (carDir_ != kRightRouteOnly && Chance(kEvenChance));
  Spawn("PasserbyCar", cars_.skins, isLeft ? cars_.left : cars_.right);
}

void PasserbyMgr::SpawnPasserby() {
  PasserbyData route = Chance(kEvenChance) ? people_.left : people_.right;
  if (!randomPos_.empty()) {
    // After a shuffle the first two entries are a random pair of different places in the list, in
    // random order, so the way back is as likely as the way there.
    core::Utils::Shuffle(randomPos_);
    route = {randomPos_[0], randomPos_[1]};
  }
  Spawn("Pedestrian", people_.skins, route);
}

void PasserbyMgr::Spawn(std::string_view templateName, SkinDeck& skins, PasserbyData route) {
  PasserbyCtr& passerby =
      *engine::Instantiate(templateName, MapMgr::Instance()->GetNode()).Get<PasserbyCtr>();
  skins.Dress(passerby.skeletonAnim());
  passerby.SetData(route);
}

}  // namespace ladle::floor
