#include "engine/templates/scenes.h"
#include "support/engine_test.h"

namespace ladle::engine {
namespace {

class NeedsButton : public Component {
  void Bind() override { Find("btOk"); }
};

class TemplatesTest : public test::EngineTest {
 protected:
  TemplatesTest() {
    Templates().Register<NeedsButton>("AskWindow");
    Assets().Put("templates/kit/card.xml", R"(<Template title="plain" badge="">
      <Node name="card" size="10 20">
        <Node name="${title}Label"/><Node if="$badge" name="badge"/>
        <Node name="body"><Slot/></Node><Node name="foot"><Slot name="foot"/></Node>
      </Node></Template>)");
    Assets().Put("templates/ask_window.xml", "\n<Card name=\"AskWindow\"/>");
    Assets().Put("templates/first_scene.xml", R"(<Node><Node name="keeper"/></Node>)");
    Assets().Put("templates/second_scene.xml", "<Node/>");
  }
};

TEST_F(TemplatesTest, ParametersSlotsAndOverrides) {
  Node& card =
      Make(R"(<Card name="mine" title="big" width="5"><Node name="x"/><Node name="y" slot="foot"/></Card>)");
  EXPECT_EQ(card.Size(), (Vec2{5, 20}));
  EXPECT_EQ(card.Find("x").Path(), "mine/body/x");
  EXPECT_EQ(card.Find("y").Path(), "mine/foot/y");
  EXPECT_TRUE(card.TryFind("bigLabel") && !card.TryFind("badge"));
  EXPECT_TRUE(Make(R"(<Card badge="1"/>)").TryFind("badge"));
}

TEST_F(TemplatesTest, AFaultNamesItsFileAndLeavesNothingBehind) {
  const std::pair<const char*, const char*> cases[] = {
      {"<AskWindow/>", "templates/ask_window.xml:2: \"btOk\" is missing"},
      {"<Node>\n<Node colour=\"red\"/></Node>", "text:2: nothing here has an attribute \"colour\""},
      {"<Node pos=\"1 x\"/>", "text:1: pos=\"1 x\" cannot be read"},
      {"<Gizmo/>", "no template or component \"Gizmo\""},
      {"<Node name=\"$who\"/>", "no parameter \"who\""},
      {"<Node>", "text:1: "},
  };
  const int before = StageRoot().ChildCount();
  for (const auto& [xml, message] : cases) {
    EXPECT_THAT([&] { Make(xml); }, testing::ThrowsMessage<TemplateError>(testing::HasSubstr(message)));
  }
  EXPECT_EQ(StageRoot().ChildCount(), before);
}

TEST_F(TemplatesTest, ScenesLoadHoldReplaceAndUnload) {
  Scenes().Load("First");
  const auto held = Scenes().Load("Second", LoadMode::Single);
  held->AllowActivation(false);
  runtime.Run(0.1);
  EXPECT_EQ(held->Progress(), SceneLoad::kReadyProgress);
  const Handle<Node> keeper = Scenes().Find("First")->Find("keeper");
  MakePersistent(*keeper);

  held->AllowActivation(true);
  runtime.Frame();
  EXPECT_TRUE(held->IsDone() && keeper && Scenes().Find("Second") && !Scenes().Find("First"));

  Scenes().Unload("Second");
  Scenes().Load("Nowhere");
  runtime.Run(0.1);
  EXPECT_FALSE(Scenes().Find("Second"));
  EXPECT_EQ(log.Errors().size(), 1);
}

}  // namespace
}  // namespace ladle::engine
