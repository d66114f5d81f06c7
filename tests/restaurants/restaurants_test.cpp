// The game's own maps and tables, played on the real floor.
#include <optional>
#include <set>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "core/tables/data_scenes.h"
#include "engine/paths/path_finder.h"
#include "floor/guests/guest_base.h"
#include "floor/kitchen/machine_ctr.h"
#include "floor/staff/player_ctr.h"
#include "support/filled_restaurant.h"
#include "support/floor_soak.h"
#include "support/log_capture.h"

namespace ladle::test {
namespace {

using Place = std::pair<int, int>;

// A seat lies off the walkable floor by at most this much.
constexpr float kDeepestSeat = 1;
constexpr double kHour = 3600;

// The weekly events', the summer isle's and the adventures' too.
std::vector<Place> AllRestaurants() {
  const TestFloor game;
  std::vector<Place> places;
  for (const auto& scene : core::DataMgr::dataScenes().scenesList())
    places.emplace_back(scene.CityGroup, scene.Group);
  return places;
}

// Maps are of one kind when they have the same sorts of things on them.
std::set<std::string> KindOfMap() {
  std::set<std::string> parts;
  for (const engine::Component* part : TestFloor::All<engine::Component>())
    parts.insert(typeid(*part).name());
  for (const floor::SeatCtr* seat : TestFloor::All<floor::SeatCtr>())
    parts.insert(std::to_string(static_cast<int>(seat->deskType())));
  return parts;
}

void Soak(double gameSeconds, float timeScale, bool oneOfEachKind) {
  std::set<std::set<std::string>> kinds;
  for (const auto& [city, scene] : AllRestaurants()) {
    SCOPED_TRACE(fmt::format("restaurant {}-{}", city < 0 ? city : city + 1, scene + 1));
    const LogCapture log;
    FilledRestaurant game(city, scene);
    if (!kinds.insert(KindOfMap()).second && oneOfEachKind) continue;

    const core::BeanChapter& chapter = TestFloor::Chapter();
    for (const floor::MachineCtr* machine : TestFloor::Map().Orders().Machines()) {
      EXPECT_EQ(std::ssize(machine->cookTableCtrs()), chapter.GetMachineNum(machine->groupId()));
    }
    EXPECT_EQ(floor::MapMgr::EmployeeCount(), chapter.WaiterNum() + chapter.ChefNum());
    FloorSoak(game, kDeepestSeat).Run(gameSeconds, timeScale);
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
    EXPECT_THAT(log.Warnings(), testing::Each(testing::Not(testing::HasSubstr("no way"))));
    if (testing::Test::HasFailure()) return;
  }
}

// Whoever walks up the side of a bar in 1-2 passes its guests a body's width out; and in the first three no
// two of the staff stand still on one spot.
TEST(Restaurants, TheFirstOnesAreUncrowded) {
  for (const int scene : {0, 1, 2}) {
    SCOPED_TRACE(fmt::format("restaurant 1-{}", scene + 1));
    FilledRestaurant game(0, scene);
    for (int frame = 0; frame < 300 * 60 && !testing::Test::HasFailure(); ++frame) {
      game.Runtime().Frame();
      const auto standing = [](const floor::PlayerBase* one) {
        return one->IsActiveAndEnabled() && one->navAgent().ReachedEndOfPath();
      };
      const std::vector<floor::PlayerCtr*> staff = TestFloor::All<floor::PlayerCtr>();
      for (auto one = staff.begin(); one != staff.end(); ++one) {
        for (auto other = std::next(one); other != staff.end(); ++other) {
          if (standing(*one) && standing(*other)) {
            ASSERT_GE(Distance((*one)->Position(), (*other)->Position()), 0.6f)
                << frame << ": " << (*one)->GetNode().Name() << " " << static_cast<int>((*one)->state())
                << ", " << (*other)->GetNode().Name() << " " << static_cast<int>((*other)->state()) << " at "
                << (*one)->Position().x << " " << (*one)->Position().y;
          }
        }
      }
      if (scene != 1) continue;
      const std::vector<floor::GuestBase*> guests = TestFloor::All<floor::GuestBase>();
      for (const floor::GuestBase* seated : guests) {
        if (!standing(seated) || seated->state() == floor::GuestState::Leave) continue;
        for (const floor::GuestBase* walker : guests) {
          if (!walker->IsActiveAndEnabled() || walker->navAgent().ReachedEndOfPath()) continue;
          const engine::Vec2 gap = walker->Position() - seated->Position();
          ASSERT_FALSE(std::abs(gap.x) < 0.65f && gap.y > -0.4f && gap.y < 0.9f)
              << frame << ": " << gap.x << " " << gap.y;
        }
      }
    }
  }
}

// In 4-6 the open floor nearest to a spot just above the waiting staff is the strip behind the machines.
// Whoever is crowded in on every other side still steps only where it can walk.
TEST(Restaurants, StaffStepAsideOnlyWhereTheyCanWalk) {
  FilledRestaurant game(3, 5);
  std::vector<floor::PlayerCtr*> staff = TestFloor::All<floor::PlayerCtr>();
  std::erase_if(staff, [](const floor::PlayerCtr* one) { return !one->GetNode().IsActiveInHierarchy(); });
  ASSERT_GE(staff.size(), 5u);
  const engine::Vec2 crowded{3.45f, 5.3f};
  const engine::Vec2 around[] = {crowded, crowded, crowded + engine::Vec2{0.9f, 0},
                                 crowded - engine::Vec2{0.9f, 0}, crowded - engine::Vec2{0, 0.9f}};
  for (std::size_t index = 0; index < std::size(around); ++index) staff[index]->SetPosition(around[index]);

  const std::optional<engine::Vec2> aside = TestFloor::Map().MakeRoom(*staff[0]);
  ASSERT_TRUE(aside.has_value());
  engine::PathFinder paths(floor::WalkGrid::Instance()->Grid());
  EXPECT_TRUE(paths.Find(crowded, *aside, engine::LinkUse::Never).has_value()) << aside->x << " " << aside->y;
}

TEST(Restaurants, EachServesEveryDesk) { Soak(400, 30, false); }
TEST(Restaurants, DISABLED_EachRunsAnHourAtTopSpeed) { Soak(kHour, 30, false); }
TEST(Restaurants, DISABLED_EachKindRunsAnHourAtNormalSpeed) { Soak(kHour, 1, true); }

}  // namespace
}  // namespace ladle::test
