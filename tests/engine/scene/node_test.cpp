/*
 * Builds trees of nodes from markup and checks their life cycle, lookup, cloning and drawing
 * order. Components report each step to the StepListener service; the fixture's function there
 * notes it as name and step, and can hide the node or throw at a chosen step. Comparing the notes
 * as one text therefore checks both which steps ran and their order.
 */
#include "engine/scene/node.h"

#include <functional>
#include <utility>

#include "engine/draw/artwork.h"
#include "engine/view/graphic.h"
#include "engine/view/view_state.h"
#include "support/engine_test.h"

namespace ladle::engine {
namespace {

// Components made from markup know nothing of the fixture; this service is their way to reach it.
struct StepListener {
  std::function<void(Node&, const std::string&)> onStep;
};

class Probe : public Component {
 public:
  // Found anew by name in Bind, so a clone finds its own part, while `assigned` is set by hand and
  // has to be carried over in CopyFrom.
  Handle<Node> bound;
  Handle<Node> assigned;

 protected:
  void Bind() override { bound = GetNode().TryFind("inner"); }
  void CopyFrom(const Component& original, const CloneMap& clones) override {
    // A handle to a node within the cloned tree becomes one to its copy; a handle to a node
    // outside stays as it is. The cast relies on the original being a Probe too.
    assigned = clones.Remap(static_cast<const Probe&>(original).assigned);
  }
  void OnCreate() override { Step("create"); }
  void OnEnable() override { Step("enable"); }
  void OnStart() override { Step("start"); }
  void Update() override { Step("update"); }
  void LateUpdate() override { Step("late"); }
  void OnDisable() override { Step("disable"); }
  void OnDestroy() override { Step("destroy"); }

 private:
  void Step(const std::string& step) { Service<StepListener>().onStep(GetNode(), step); }
};

// Each takes one of the frame's steps only.
class Early : public Component {
 protected:
  void Update() override { Service<StepListener>().onStep(GetNode(), "update"); }
};

class Late : public Component {
 protected:
  void LateUpdate() override { Service<StepListener>().onStep(GetNode(), "late"); }
};

class NodeTest : public test::EngineTest {
 protected:
  NodeTest() {
    Templates().Register<Probe>("Probe");
    Templates().Register<Graphic>("Graphic");
    Templates().Register<Early>("Early");
    Templates().Register<Late>("Late");
    Service<StepListener>().onStep = [this](Node& node, const std::string& step) {
      Note(node.Name() + '.' + step);
      // Comes after the note, so the step stands before the "disable" that hiding causes, which
      // arrives through this same function.
      if (step == hideAt) node.SetActive(false);
      if (step == throwAt) throw std::runtime_error("on purpose");
    };
  }
  // Shuts down while the members below still exist, since the last steps of the components call
  // the function above, which reads them.
  ~NodeTest() override { runtime.Shutdown(); }

  std::string hideAt;
  std::string throwAt;
};

TEST_F(NodeTest, StepsRunInOrderAndOnlyWhileActiveInTheHierarchy) {
  Node& a = Make(R"(<Probe name="a" active="false"><Probe name="b"/></Probe>)");
  const Handle<Node> b = a.Find("b");
  runtime.Frame();
  EXPECT_TRUE(b->IsActive() && !b->IsActiveInHierarchy());
  EXPECT_EQ(Noted(), "");

  a.SetActive(true);
  runtime.Frame();
  // Creating and enabling go node by node as the tree becomes active; start, update and late each
  // pass over all nodes before the next begins.
  EXPECT_EQ(Noted(), "a.create a.enable b.create b.enable a.start b.start a.update b.update a.late b.late");

  a.SetActive(false);
  a.SetActive(true);
  b->Destroy();
  // Destroy takes effect at the end of the frame, so the handle holds and b still gets its update
  // and late.
  EXPECT_TRUE(b);
  runtime.Frame();
  // Coming back brings no second create or start, as each component has these once.
  EXPECT_EQ(Noted(),
            "a.disable b.disable a.enable b.enable a.update b.update a.late b.late b.disable b.destroy");
  EXPECT_FALSE(b);
  EXPECT_THROW(b->Name(), std::logic_error);

  a.DestroyNow();
  EXPECT_EQ(Noted(), "a.disable a.destroy");
}

TEST_F(NodeTest, ThoseThatTakeOneStepKeepTheOrderInWhichTheyCameBack) {
  Node& a = Make(R"(<Probe name="a"><Late name="l"/><Early name="u"/><Early name="v"/></Probe>)");
  runtime.Frame();
  EXPECT_EQ(Noted(), "a.create a.enable a.start a.update u.update v.update a.late l.late");

  for (const char* name : {"l", "u", "v"}) a.Find(name).SetActive(false);
  runtime.Frame();
  // Those that come back line up in the order of their return, v before u, and behind a, which
  // never left. The extra frame shows that this order lasts.
  for (const char* name : {"v", "l", "u"}) a.Find(name).SetActive(true);
  runtime.Frame();
  runtime.Frame();
  EXPECT_EQ(
      Noted(),
      "a.update a.late a.update v.update u.update a.late l.late a.update v.update u.update a.late l.late");
}

TEST_F(NodeTest, AnObjectMayHideItselfInAnyStep) {
  const std::pair<const char*, const char*> cases[] = {
      {"create", "a.create"},
      {"enable", "a.create a.enable a.disable"},
      {"start", "a.create a.enable a.start a.disable"},
      {"update", "a.create a.enable a.start a.update a.disable"},
      {"late", "a.create a.enable a.start a.update a.late a.disable"},
  };
  // A node hidden in create was never enabled, so no disable follows; from enable on, disable
  // comes right after the step that hid it. Nodes of earlier cases stay hidden and add no notes.
  for (const auto& [step, expected] : cases) {
    hideAt = step;
    Make(R"(<Probe name="a"/>)");
    runtime.Run(0.1);
    EXPECT_EQ(Noted(), expected);
  }
}

TEST_F(NodeTest, AnExceptionIsLoggedAndTheFrameGoesOn) {
  throwAt = "update";
  Make(R"(<Probe name="a"><Probe name="b"/></Probe>)");
  runtime.Frame();
  // A throw in one component's update stops neither its own later steps nor those of the other;
  // each of the two throws is logged.
  EXPECT_THAT(Noted(), testing::EndsWith("a.update b.update a.late b.late"));
  EXPECT_EQ(log.Errors().size(), 2);
}

// Each name in a path is the nearest descendant so named, and of those the first in order.
TEST_F(NodeTest, FindTakesTheNearestOfAName) {
  Node& top = Make(R"(<Node>
    <Node name="a"><Node name="x" pos="1 0"/><Node name="y" pos="2 0"><Node name="w" pos="7 0"/></Node></Node>
    <Node name="y" pos="3 0"><Node name="z" pos="4 0"/></Node>
    <Node name="x" pos="5 0"/>
    <Node name="b"><Node name="z" pos="6 0"/><Node name="w" pos="8 0"/></Node>
  </Node>)");
  // A plain "w" gives the one under b, two levels down, rather than the one under a, three levels
  // down. The two z are equally deep, so the first wins. "a/w" shows that a part of a path need
  // not be a direct child.
  const std::pair<const char*, float> cases[] = {{"x", 5},   {"y", 3},   {"z", 4},  {"w", 8},
                                                 {"a/y", 2}, {"a/w", 7}, {"b/z", 6}};
  for (const auto& [path, x] : cases) EXPECT_EQ(top.Find(path).LocalPosition().x, x) << path;
  EXPECT_EQ(top.TryFind("a/z"), nullptr);
}

TEST_F(NodeTest, ACloneKeepsItsStateAndRefersToItsOwnParts) {
  Node& outside = Make("<Node/>");
  Node& original = Make(R"(<Probe name="a" active="false"><Probe name="inner" pos="1 2"/></Probe>)");
  original.Get<Probe>()->assigned = original.Find("inner");
  original.Find<Probe>("inner").assigned = outside;
  // Moves the part away from its place in the markup, so a clone built afresh from the markup
  // would fail the check for (3, 4).
  original.Find("inner").SetLocalPosition({3, 4});

  Node& clone = original.Clone();
  Node& inner = clone.Find("inner");
  EXPECT_NE(&inner, &original.Find("inner"));
  EXPECT_TRUE(clone.Get<Probe>()->bound == &inner && clone.Get<Probe>()->assigned == &inner);
  EXPECT_TRUE(inner.Get<Probe>()->assigned == &outside);
  EXPECT_EQ(inner.LocalPosition(), (Vec2{3, 4}));
  // The clone is inactive like its original, so not even create has run, although its handles are
  // already bound.
  EXPECT_EQ(Noted(), "");

  clone.SetActive(true);
  EXPECT_EQ(Noted(), "a.create a.enable inner.create inner.enable");
  EXPECT_FALSE(original.IsActiveInHierarchy());
}

TEST_F(NodeTest, ArtworkKeepsItsUnitAtAnyScale) {
  Templates().Register<Artwork>("Artwork");
  Node& scene =
      Make(R"(<Node><Artwork name="world"/><Node name="pixels" scale="px"><Artwork/></Node></Node>)");
  for (const float scale : {0.01f, 1.0f, 8.0f}) {
    scene.Find("world").SetScale(scale);
    scene.Find("pixels").SetScale(scale);
    const std::vector<DrawItem> items = CollectDrawItems();
    ASSERT_EQ(items.size(), 2);
    for (const DrawItem& item : items) EXPECT_NEAR(item.toScreen.xAxis.x, scale, 1e-4);
  }
}

TEST_F(NodeTest, GroupsSortByOrderThenHeightAndTheUiIsInFront) {
  Node& scene = Make(R"(<Node>
    <Canvas><Graphic name="ui1"/><Graphic name="ui2"/></Canvas>
    <SortingGroup pos="0 -1"><Graphic name="feet"/><Graphic name="hat" pos="0 9"/></SortingGroup>
    <Graphic name="tree" pos="0 2"/>
    <SortingGroup order="-1" pos="0 -5"><Graphic name="ground"/></SortingGroup>
  </Node>)");
  // Puts ui1 behind ui2 among its siblings, so it is drawn last and lies in front.
  scene.Find("ui1").SetAsLastSibling();
  for (const DrawItem& item : CollectDrawItems()) Note(item.graphic->GetNode().Name());
  // The ground comes first by its order of -1. The others share an order, so the higher position
  // is drawn first: the tree at 2, then the group at -1. The hat at 9 does not count on its own,
  // but stays with its group.
  EXPECT_EQ(Noted(), "ground tree feet hat ui2 ui1");
}

}  // namespace
}  // namespace ladle::engine
