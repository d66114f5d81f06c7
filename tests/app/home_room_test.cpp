// The home's room, as each group of furniture is opened: it slides towards the group but keeps the screen's
// sides alike, with no bare strip at one of them.
#include <algorithm>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "app/played_game.h"
#include "engine/scene/stage.h"
#include "engine/view/view_state.h"

namespace ladle {
namespace {

engine::Rect ScreenRectOf(const engine::Node& node) {
  return engine::ToScreen(node).Bounds(node.LocalRect());
}

TEST(HomeRoomTest, OpeningAGroupLeavesNoStripAtASideOrAtTheTop) {
  test::PlayedGame game;
  game.Play("set int GuideHome 3\ngoto 1-5\nfill\ntap btHome\nwait 1\nuntil gone LoadingHome 30\nwait 0.5");
  game.Play("until visible FurTicketPackageWindow 2\nwait 0.3\nback\nuntil gone FurTicketPackageWindow 2");
  engine::Node& home = engine::StageRoot().Find("HomeMgr");
  engine::Node& room = home.Find("room");
  const float top = ScreenRectOf(room).max.y;
  for (int group = 0; group < 8; ++group) {
    SCOPED_TRACE(fmt::format("group {}", group));
    game.Play(fmt::format("tap btAdornType_{}\nwait 0.5", group));
    const engine::Rect screen = ScreenRectOf(home);
    const engine::Rect shown = ScreenRectOf(room);
    EXPECT_NEAR(shown.min.x - screen.min.x, screen.max.x - shown.max.x, 1);
    // Nor at the top: the room never drops below where it stood.
    EXPECT_GE(shown.max.y, std::min(top, screen.max.y) - 1);
  }
}

}  // namespace
}  // namespace ladle
