/*
 * Builds node trees from XML templates held in memory and drives scenes through loading and
 * unloading. The fixture registers two components and five template files; a test then either
 * calls Make on a snippet or asks Scenes() for a scene and advances the runtime. Loads and unloads
 * are requests, so the tests run frames before they look at the result. The scene "Leaving" and
 * its test share one SceneExit service, which names the step that unloads and counts the destroyed
 * components.
 */
#include <string>
#include <string_view>

#include "engine/runtime/service.h"
#include "engine/templates/scenes.h"
#include "support/engine_test.h"

namespace ladle::engine {
namespace {

// The AskWindow template holds no node "btOk", so this lookup fails while the window is being
// made.
class NeedsButton : public Component {
  void Bind() override { Find("btOk"); }
};

// The step at which the components of the scene "Leaving" unload it.
struct SceneExit {
  std::string at;
  int destroyed = 0;
};

// Each hook passes its own step name to Leave, and only the one equal to SceneExit::at unloads the
// scene.
class Leaver : public Component {
 protected:
  void OnCreate() override { Leave("create"); }
  void OnStart() override {
    Leave("start");
    // The unload comes from a timer here, outside any hook; 0.05 seconds lies well within the 0.2
    // that the test runs.
    if (Service<SceneExit>().at == "invoke") Invoke(0.05f, [] { Scenes().Unload("Leaving"); });
  }
  void Update() override { Leave("update"); }
  void LateUpdate() override { Leave("late"); }
  void OnDestroy() override {
    // Counted before Leave, so that a repeated unload request from this hook cannot hide a
    // component destroyed twice.
    ++Service<SceneExit>().destroyed;
    Leave("destroy");
  }

 private:
  static void Leave(std::string_view step) {
    if (Service<SceneExit>().at == step) Scenes().Unload("Leaving");
  }
};

class TemplatesTest : public test::EngineTest {
 protected:
  TemplatesTest() {
    Templates().Register<NeedsButton>("AskWindow");
    Templates().Register<Leaver>("Leaver");
    Assets().Put("templates/kit/card.xml", R"(<Template title="plain" badge="">
      <Node name="card" size="10 20">
        <Node name="${title}Label"/><Node if="$badge" name="badge"/>
        <Node name="body"><Slot/></Node><Node name="foot"><Slot name="foot"/></Node>
      </Node></Template>)");
    Assets().Put("templates/ask_window.xml", "\n<Card name=\"AskWindow\"/>");
    Assets().Put("templates/first_scene.xml", R"(<Node><Node name="keeper"/></Node>)");
    Assets().Put("templates/second_scene.xml", "<Node/>");
    Assets().Put("templates/leaving_scene.xml", R"(<Leaver><Node><Leaver/></Node></Leaver>)");
  }
};

TEST_F(TemplatesTest, ParametersSlotsAndOverrides) {
  Node& card =
      Make(R"(<Card name="mine" title="big" width="5"><Node name="x"/><Node name="y" slot="foot"/></Card>)");
  // The attribute width replaces only the first number of the template's size: 10 20 becomes 5 20.
  EXPECT_EQ(card.Size(), (Vec2{5, 20}));
  EXPECT_EQ(card.Find("x").Path(), "mine/body/x");
  EXPECT_EQ(card.Find("y").Path(), "mine/foot/y");
  // The parameter badge defaults to empty text, which counts as false for the "if" attribute.
  EXPECT_TRUE(card.TryFind("bigLabel") && !card.TryFind("badge"));
  EXPECT_TRUE(Make(R"(<Card badge="1"/>)").TryFind("badge"));
}

TEST_F(TemplatesTest, AFaultNamesItsFileAndLeavesNothingBehind) {
  // Each message is only a part of the whole one; for the unclosed node just the position is
  // compared.
  const std::pair<const char*, const char*> cases[] = {
      {"<AskWindow/>", "templates/ask_window.xml:2: \"btOk\" is missing"},
      {"<Node>\n<Node colour=\"red\"/></Node>", "text:2: nothing here has an attribute \"colour\""},
      {"<Node pos=\"1 x\"/>", "text:1: pos=\"1 x\" cannot be read"},
      {"<Gizmo/>", "no template or component \"Gizmo\""},
      {"<Node name=\"$who\"/>", "no parameter \"who\""},
      {"<Node>", "text:1: "},
  };
  // Faults can strike after some nodes were made, so the stage must end with as many children as
  // before.
  const int before = StageRoot().ChildCount();
  for (const auto& [xml, message] : cases) {
    EXPECT_THAT([&] { Make(xml); }, testing::ThrowsMessage<TemplateError>(testing::HasSubstr(message)));
  }
  EXPECT_EQ(StageRoot().ChildCount(), before);
}

TEST_F(TemplatesTest, ScenesLoadHoldReplaceAndUnload) {
  Scenes().Load("First");
  const auto held = Scenes().Load("Second", LoadMode::Single);
  // Set before any frame runs, so that the load stops at kReadyProgress and "First" stays until
  // activation is allowed.
  held->AllowActivation(false);
  runtime.Run(0.1);
  EXPECT_EQ(held->Progress(), SceneLoad::kReadyProgress);
  const Handle<Node> keeper = Scenes().Find("First")->Find("keeper");
  // A persistent node outlives its scene, so the handle stays valid when "First" is replaced.
  MakePersistent(*keeper);

  held->AllowActivation(true);
  runtime.Frame();
  EXPECT_TRUE(held->IsDone() && keeper && Scenes().Find("Second") && !Scenes().Find("First"));

  Scenes().Unload("Second");
  // Loading an unknown scene throws nothing here and leaves exactly one error in the log.
  Scenes().Load("Nowhere");
  runtime.Run(0.1);
  EXPECT_FALSE(Scenes().Find("Second"));
  EXPECT_EQ(log.Errors().size(), 1);
}

TEST_F(TemplatesTest, ASceneUnloadsItselfFromAnyOfItsSteps) {
  Scenes().Load("First");
  for (const char* at : {"create", "start", "update", "late", "invoke", "destroy"}) {
    SCOPED_TRACE(at);
    SceneExit& exit = Service<SceneExit>();
    // The assignment also returns destroyed to 0 for the new round.
    exit = {.at = at};
    Scenes().Load("Leaving");
    runtime.Frame();
    const Handle<Node> scene = Scenes().Find("Leaving");
    ASSERT_TRUE(scene);
    // Unloaded from outside, it asks again while it is being destroyed.
    if (exit.at == "destroy") Scenes().Unload("Leaving");
    runtime.Run(0.2);
    EXPECT_TRUE(!scene && !Scenes().Find("Leaving") && Scenes().Find("First"));
    // The scene nests one Leaver in another; both may ask for the unload, yet each is destroyed
    // once.
    EXPECT_EQ(exit.destroyed, 2);
  }
  EXPECT_TRUE(log.Errors().empty());
}

}  // namespace
}  // namespace ladle::engine
