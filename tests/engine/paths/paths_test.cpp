/*
 * Follows navigation from a grid written as text, through the search for a path, to the followers
 * that walk it, and checks areas that react to such moves. A follower is given a path and then
 * stepped; the caller keeps the position and passes it back in at each step. Find returns an empty
 * optional where there is no way.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "base/errors.h"
#include "base/random.h"
#include "engine/paths/nav_grid.h"
#include "engine/paths/path_finder.h"
#include "engine/paths/path_follower.h"
#include "engine/paths/trigger_areas.h"

namespace ladle::engine {
namespace {

// Two rooms, joined by a door on the far right.
NavGrid TwoRooms() {
  // Whitespace parts the rows, so the indentation does no harm. With cells of size 1 the wall
  // fills y from 2 to 3, and the door x from 7 to 8.
  return {R"(........
             ........
             #######.
             ........
             ........)",
          {0, 0},
          1};
}

float LengthOf(Vec2 from, const Path& path) {
  float length = 0;
  // The exchange moves `from` on to this waypoint and yields the one before, so each term is the
  // length of one leg.
  for (const Waypoint& point : path) length += Distance(std::exchange(from, point.position), point.position);
  return length;
}

TEST(NavGrid, RejectsRowsThatMakeNoGrid) {
  // In turn: nothing at all, no open cell, rows of unequal length, and a mark that is neither a
  // dot nor a hash.
  for (const char* rows : {"", "### ###", "... ..", "..x ..."}) {
    EXPECT_THROW(NavGrid(rows, {}, 1), base::FormatError) << rows;
  }
}

TEST(PathFinder, GoesStraightWhereItCanAndRoundWallsWithFewCorners) {
  const NavGrid grid = TwoRooms();
  PathFinder finder(grid);
  // A path leaves out its start, so a straight walk is the goal alone.
  EXPECT_EQ(finder.Find({0.2f, 0.3f}, {6.7f, 1.6f})->size(), 1u);

  const Path path = *finder.Find({0.5f, 0.5f}, {0.5f, 4.5f});
  EXPECT_LE(path.size(), 4u);
  // Hugging the corners of the door at (7, 2) and (7, 3) gives about 14.3; turning at the cell
  // centres (7.5, 1.5) and (7.5, 3.5) gives about 16.1.
  EXPECT_LT(LengthOf({0.5f, 0.5f}, path), 16.5f);
  EXPECT_EQ(path.back().position, (Vec2{0.5f, 4.5f}));
}

TEST(PathFinder, JoinsEndsThatAreOffTheGridAndFindsNoWayThroughTouchingCorners) {
  const NavGrid grid = TwoRooms();
  // The start lies left of the grid and the goal inside the wall. Each is joined through the
  // centre of the nearest open cell, and the goal itself still ends the path.
  const Path path = *PathFinder(grid).Find({-3, 0.6f}, {2.4f, 2.2f});
  ASSERT_EQ(path.size(), 3u);
  EXPECT_EQ(path[0].position, (Vec2{0.5f, 0.5f}));
  EXPECT_EQ(path[1].position, (Vec2{2.5f, 1.5f}));
  EXPECT_EQ(path[2].position, (Vec2{2.4f, 2.2f}));

  const NavGrid corners(".# #.", {}, 1);
  EXPECT_FALSE(PathFinder(corners).Find({0.5f, 1.5f}, {1.5f, 0.5f}));
}

TEST(PathFinder, NeverLeadsThroughABlockedCell) {
  base::Random random(7);
  std::string rows;
  for (int i = 1; i <= 30 * 30; ++i) {
    rows += random.Value() < 0.2f ? '#' : '.';
    if (i % 30 == 0) rows += ' ';
  }
  // Thirty cells of 0.25 make 7.5, so the grid spans -3 to 4.5 across and -4 to 3.5 in height, the
  // ranges drawn from below.
  const NavGrid grid(rows, {-3, -4}, 0.25f);
  PathFinder finder(grid);
  const auto anywhere = [&] {
    return grid.NearestOpen({random.Range(-3.f, 4.5f), random.Range(-4.f, 3.5f)});
  };

  int walks = 0;
  for (int i = 0; i < 200; ++i) {
    Vec2 position = anywhere();
    const Vec2 goal = anywhere();
    const std::optional<Path> path = finder.Find(position, goal);
    // Random walls may close off a pocket, so a missing path is no failure here; the count at the
    // end keeps such skips below 20 of 200.
    if (!path) continue;
    ++walks;
    PathFollower follower;
    follower.Follow(*path);
    while (!follower.ReachedEnd()) {
      position = follower.Step(position, 0.02f);
      ASSERT_TRUE(grid.IsOpen(position)) << position.x << " " << position.y;
    }
    EXPECT_EQ(position, goal);
  }
  EXPECT_GT(walks, 180);
}

TEST(PathFollower, HaltsAtALinkUntilItIsCrossed) {
  NavGrid grid = TwoRooms();
  grid.AddLink({1.5f, 1.5f}, {1.5f, 3.5f});
  PathFinder finder(grid);
  const Vec2 start{0.5f, 0.5f};
  const Vec2 goal{0.5f, 4.5f};
  // The link is ignored unless the caller allows it, so this path still goes round by the door.
  EXPECT_GT(LengthOf(start, *finder.Find(start, goal)), 14);

  PathFollower follower;
  follower.Follow(*finder.Find(start, goal, LinkUse::Allowed));
  // A step of 100 seconds would carry far beyond, yet it ends where the link begins and waits for
  // CrossLink.
  EXPECT_EQ(follower.Step(start, 100), (Vec2{1.5f, 1.5f}));
  ASSERT_TRUE(follower.AtLink());
  EXPECT_EQ(follower.Step(follower.CrossLink(), 100), goal);
  EXPECT_TRUE(follower.ReachedEnd());
}

TEST(PathFollower, CarriesALongStepRoundCornersAtItsSpeed) {
  PathFollower follower;
  follower.SetSpeed(6);
  follower.Follow({{{2, 0}}, {{2, 5}}});
  // Half a second at speed 6 is 3 units: 2 to the corner and 1 up. The velocity is that of the
  // last leg at full speed, not the average over the step.
  EXPECT_EQ(follower.Step({}, 0.5f), (Vec2{2, 1}));
  EXPECT_EQ(follower.Velocity(), (Vec2{0, 6}));
}

TEST(PathFollower, NeitherKindOvershootsOrOutrunsItsSpeed) {
  const std::unique_ptr<PathFollower> followers[] = {std::make_unique<PathFollower>(),
                                                     std::make_unique<SteeringFollower>()};
  for (const auto& follower : followers) {
    for (const float seconds : {1 / 60.f, 0.5f}) {
      follower->SetSpeed(5);
      follower->Follow({{{7, 0}}});
      Vec2 position;
      // At speed 5 the 7 units take at least 1.4 seconds, which leaves the steering follower 0.6
      // to gather speed.
      for (float time = 0; time < 2; time += seconds) {
        const Vec2 next = follower->Step(position, seconds);
        EXPECT_LE(next.x, std::min(7.f, position.x + 5 * seconds + 1e-4f));
        position = next;
      }
      EXPECT_TRUE(follower->ReachedEnd());
      EXPECT_EQ(position, (Vec2{7, 0}));
      EXPECT_EQ(follower->Velocity(), Vec2{});
    }
  }
}

TEST(SteeringFollower, GathersSpeedAndKeepsItOnANewPath) {
  SteeringFollower follower;
  follower.SetSpeed(5);
  follower.Follow({{{20, 0}}});
  Vec2 position = follower.Step({}, 0.02f);
  EXPECT_LT(position.x, 0.02f);

  position = follower.Step(position, 0.5f);
  follower.Follow({{{30, 0}}});
  // Full speed covers 5 * 0.02 = 0.1 in this step, so the new path did not start from rest.
  EXPECT_NEAR(follower.Step(position, 0.02f).x - position.x, 0.1f, 1e-4f);
}

TEST(TriggerAreas, ActOnlyOnTheirTagAndNoticeAStepRightOverThem) {
  TriggerAreas<std::string> areas;
  areas.Add({{{1, -1}, {2, 1}},
             "Guest",
             [](std::string& log) { log += "enter "; },
             [](std::string& log) { log += "stay "; }});
  std::string log;
  areas.Moved(log, "Player", {0, 0}, {1.5f, 0});
  areas.Moved(log, "Guest", {0, 2}, {3, 2});
  EXPECT_EQ(log, "");

  // The third move leaves the area but starts inside it, so it counts as a stay. The last begins
  // and ends outside, and enters because its line crosses the area.
  areas.Moved(log, "Guest", {0, 0}, {1.2f, 0});
  areas.Moved(log, "Guest", {1.2f, 0}, {1.8f, 0});
  areas.Moved(log, "Guest", {1.8f, 0}, {3, 0});
  areas.Moved(log, "Guest", {3, 0}, {0, 0});
  EXPECT_EQ(log, "enter stay stay enter ");
}

}  // namespace
}  // namespace ladle::engine
