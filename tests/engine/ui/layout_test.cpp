/*
 * Places nodes by anchors, lines and grids and compares their world rectangles, with y pointing
 * up. No frame is run between a change and its check, so layout must be current whenever it is
 * read.
 */
#include "support/engine_test.h"

namespace ladle::engine {
namespace {

using LayoutTest = test::EngineTest;

Rect PlaceOf(const Node& node) { return node.ToWorld().Bounds(node.LocalRect()); }

TEST_F(LayoutTest, AnchorsFollowTheParent) {
  Node& panel = Make(R"(<Node size="200 100">
    <Node name="corner" anchor="top-right" pos="-5 -5" size="20"/>
    <Node name="bar" anchor="bottom-fill" margin="10 0" height="30"/>
  </Node>)");
  // The panel now spans x from -200 to 200; the corner's right edge follows to 200 - 5 = 195.
  panel.SetWidth(400);
  EXPECT_EQ(PlaceOf(panel.Find("corner")), (Rect{{175, 25}, {195, 45}}));
  EXPECT_EQ(PlaceOf(panel.Find("bar")), (Rect{{-190, -50}, {190, -20}}));
}

TEST_F(LayoutTest, NestedLinesFitTheirChildrenAndAnswerAtOnceAfterAChange) {
  Node& column = Make(R"(<Column width="120" padding="10" gap="10" pivot="0 1">
    <Row name="row" gap="10"><Node name="icon" size="20"/><Node name="rest" grow="1" height="10"/></Row>
    <Node name="last" size="40 30"/>
  </Column>)");
  // Height: padding 10, row 20, gap 10, last 30 and padding 10 make 80.
  EXPECT_EQ(column.Size(), (Vec2{120, 80}));
  EXPECT_EQ(PlaceOf(column.Find("rest")), (Rect{{40, -25}, {110, -15}}));

  column.Find("icon").SetActive(false);
  EXPECT_EQ(PlaceOf(column.Find("rest")), (Rect{{10, -20}, {110, -10}}));
  // Without the icon the row is 10 high, so this node moves up by 10.
  EXPECT_EQ(PlaceOf(column.Find("last")), (Rect{{40, -60}, {80, -30}}));
}

TEST_F(LayoutTest, AGridWrapsAtItsWidth) {
  Node& grid = Make(
      R"(<Grid width="250" cell="100 50" gap="10" pivot="0 1"><Node/><Node/><Node name="third"/></Grid>)");
  // Three cells would need 320, so the third wraps: 50 + 10 + 50 = 110.
  EXPECT_EQ(grid.Size().y, 110);
  EXPECT_EQ(PlaceOf(grid.Find("third")), (Rect{{0, -110}, {100, -60}}));
}

}  // namespace
}  // namespace ladle::engine
