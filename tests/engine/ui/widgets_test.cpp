/*
 * Plays pointer strokes and wheel turns against buttons, toggles, sliders, scroll views and the
 * touch camera. Most tests build a small tree with Make, send input through Stroke and compare the
 * noted events or the resulting positions. Stroke runs a frame after every move and after the
 * release, so each step of a gesture is seen on its own. Reading Noted() clears the notes for the
 * next stroke.
 */
#include "engine/input/hit_test.h"
#include "engine/input/input.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "engine/ui/touch_camera.h"
#include "support/engine_test.h"

namespace ladle::engine {
namespace {

class WidgetsTest : public test::EngineTest {
 protected:
  // Presses at the first point, passes through the others a frame apart, and lets go.
  void Stroke(std::vector<Vec2> points) {
    // The first point is pressed and then also moved to, so even a stroke of one point holds for a
    // frame before its release.
    Input().PointerDown(points.front());
    for (const Vec2 point : points) {
      Input().PointerMove(point);
      runtime.Frame();
    }
    Input().PointerUp(points.back());
    runtime.Frame();
  }

  // The button keeps the connections, so they need no owner in the test.
  void Watch(Button& button) {
    button.Keep(button.onDown.Connect(Noting("down")));
    button.Keep(button.onExit.Connect(Noting("exit")));
    button.Keep(button.onEnter.Connect(Noting("enter")));
    button.Keep(button.onUp.Connect(Noting("up")));
    button.Keep(button.onClick.Connect(Noting("click")));
  }

  // A miss gives empty text, so joining two results shows at once which point hit something.
  static std::string NameAt(Vec2 point) { return HitTest(point) ? HitTest(point)->Name() : ""; }
};

TEST_F(WidgetsTest, AButtonClicksOnlyWhenReleasedOverItInTheUiOrTheWorld) {
  // The same button stands once in a canvas and once in the world, where the group's pixel scale
  // lets the same points apply.
  for (const char* xml : {R"(<Canvas><PlainButton name="b" size="100"/></Canvas>)",
                          R"(<SortingGroup scale="px"><PlainButton name="b" size="100"/></SortingGroup>)"}) {
    Node& root = Make(xml);
    Watch(root.Find<Button>("b"));
    // The button reaches from -50 to 50, so 60 lies outside and 40 inside again.
    Stroke({{0, 0}, {60, 0}, {40, 0}});
    EXPECT_EQ(Noted(), "down exit enter up click");
    Stroke({{0, 0}, {60, 0}});
    EXPECT_EQ(Noted(), "down exit up");
    root.Find<Button>("b").SetInteractable(false);
    Stroke({{0, 0}});
    EXPECT_EQ(Noted(), "");
    // Removed before the next round, so the two buttons never overlap.
    root.DestroyNow();
  }
}

TEST_F(WidgetsTest, ClipsGroupsPolygonsAndHolesDecideWhatIsHit) {
  Node& ui = Make(R"(<Canvas>
    <HitArea name="triangle" polygon="0,0 100,0 0,100"/>
    <Clip size="10" pos="-200 0"><HitArea name="clipped" size="100"/></Clip>
    <CanvasGroup takesInput="false"><HitArea name="ghost" size="999"/></CanvasGroup>
    <HoleOverlay name="overlay" anchor="fill" active="false"/>
  </Canvas>)");
  // In the triangle x + y is at most 100: 20 + 20 hits and 80 + 80 misses. The huge "ghost" is
  // passed over, as its group takes no input.
  EXPECT_EQ(NameAt({20, 20}) + NameAt({80, 80}), "triangle");
  // The clip reaches from -205 to -195, so at -220 the area is cut off although it is 100 wide.
  EXPECT_EQ(NameAt({-200, 0}) + NameAt({-220, 0}), "clipped");

  ui.Find("overlay").SetActive(true);
  ui.Find<HoleOverlay>("overlay").SetHole(ui.Find("clipped"));
  // Through the hole the node below is hit; everywhere else the overlay takes the point.
  EXPECT_EQ(NameAt({-200, 0}) + NameAt({20, 20}), "clippedoverlay");
}

TEST_F(WidgetsTest, InAGroupTheOldToggleGoesOffBeforeTheNewGoesOn) {
  Node& ui = Make(R"(<Canvas with="ToggleGroup">
    <Toggle name="a" on="true" size="10" pos="50 0"/><Toggle name="b" size="10"><Node name="on"/></Toggle>
    <ToggleGroup><Toggle name="ofAnotherGroup" on="true" pos="99 0"/></ToggleGroup>
  </Canvas>)");
  // This also listens to the toggle of the inner group, which must stay silent when "b" goes on.
  for (Toggle* toggle : ui.GetAll<Toggle>()) {
    toggle->Keep(
        toggle->onChanged.Connect([=, this](bool on) { Note(toggle->GetNode().Name() + (on ? "+" : "-")); }));
  }
  Stroke({{0, 0}});
  // A second tap on the toggle that is on neither switches it off nor notes anything.
  Stroke({{0, 0}});
  EXPECT_EQ(Noted(), "a- b+");
  ui.Find<Toggle>("a").SetOnSilently(true);
  EXPECT_EQ(Noted(), "");
  // Setting "a" silently still switches "b" off, and with it the child named "on".
  EXPECT_FALSE(ui.Find("b/on").IsActive());
}

TEST_F(WidgetsTest, ASliderFollowsThePointer) {
  Node& ui = Make(R"(<Canvas><Slider name="s" size="200 20"><Node name="fill"/></Slider></Canvas>)");
  Stroke({{0, 0}, {50, 300}});
  // The slider spans -100 to 100, so x = 50 is three quarters of it: 150 of 200. The pointer's
  // height does not matter.
  EXPECT_EQ(ui.Find("fill").Size(), (Vec2{150, 20}));
}

TEST_F(WidgetsTest, ADragGoesToTheScrollViewOfItsAxisGlidesAndIsNoClick) {
  Node& ui = Make(R"(<Canvas><ScrollView name="list" size="400"><Node anchor="top" size="400 2000">
    <ScrollView name="strip" axis="horizontal" anchor="top" size="400">
      <PlainButton name="b" anchor="left" size="800 400"/>
    </ScrollView></Node></ScrollView></Canvas>)");
  Watch(ui.Find<Button>("b"));
  const ScrollView& list = ui.Find<ScrollView>("list");
  const ScrollView& strip = ui.Find<ScrollView>("strip");

  Stroke({{100, 0}, {0, 5}, {-900, 5}});
  EXPECT_EQ(Noted(), "down up");
  // The sideways drag takes the strip to its end, 1, while the list stays at its top, also 1.
  EXPECT_EQ(strip.NormalizedPosition().x + list.NormalizedPosition().y, 2);

  Stroke({{0, 0}, {0, 30}, {0, 60}});
  runtime.Run(3);
  const float glidedTo = list.Content().AnchoredPosition().y;
  // The finger moved only 60, so the rest of the way is the glide after the release.
  EXPECT_GT(glidedTo, 100);

  Stroke({{0, 0}, {0, 30}, {0, 60}});
  // A press during the glide stops the list, and it does not move on after the release.
  Stroke({{0, -190}});
  const Vec2 stoppedAt = list.Content().AnchoredPosition();
  runtime.Run(1);
  EXPECT_EQ(list.Content().AnchoredPosition(), stoppedAt);

  Input().Wheel({}, 99);
  runtime.Frame();
  EXPECT_EQ(list.NormalizedPosition().y, 1);
}

// An axis switched off holds the player's drags and the wheel, not a scroll by code.
TEST_F(WidgetsTest, AnAxisSwitchedOffStopsThePlayerButNotTheCode) {
  Node& ui = Make(R"(<Canvas><ScrollView name="list" size="400"><Node anchor="top" size="400 2000"/>
    </ScrollView></Canvas>)");
  ScrollView& list = ui.Find<ScrollView>("list");
  list.SetAxes(false, false);
  Stroke({{0, 0}, {0, 30}, {0, 60}});
  Input().Wheel({}, -3);
  runtime.Frame();
  EXPECT_EQ(list.NormalizedPosition().y, 1);

  // A position set by code applies even with both axes switched off.
  list.SetNormalizedPosition({0, 0.25f});
  runtime.Frame();
  EXPECT_FLOAT_EQ(list.NormalizedPosition().y, 0.25f);
  EXPECT_EQ(list.Content().AnchoredPosition().x, 0);
}

TEST_F(WidgetsTest, TheCameraIsDraggedWithinItsBoundsButNotThroughTheUi) {
  Node& scene = Make(R"(<Node><TouchCamera name="eye"/><Canvas><HitArea size="10"/></Canvas></Node>)");
  scene.Find<TouchCamera>("eye").SetBounds(Rect::Centered({}, {5, 25}));
  Stroke({{0, 0}, {0, 500}});
  // This stroke starts on the HitArea in the middle, so the camera stays where it is.
  EXPECT_EQ(scene.Find("eye").Position(), Vec2{});
  Stroke({{100, 0}, {300, 500}});
  // The bounds reach 12.5 up and down and the view 10.5, which leaves the camera 2 units of travel
  // either way.
  EXPECT_EQ(scene.Find("eye").Position(), (Vec2{0, -2}));
  EXPECT_NEAR(ScreenToWorld({0, 960}).y, 8.5, 1e-4);
}

}  // namespace
}  // namespace ladle::engine
