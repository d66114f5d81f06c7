// One template by itself, to take its picture.
#include "engine/scene/stage.h"
#include "engine/templates/templates.h"
#include "playtest/commands.h"
#include "playtest/session.h"

namespace ladle::playtest {
namespace {

// The template goes inside this canvas, as a child of Easel. The low order keeps the backdrop
// behind canvases of a higher order.
constexpr char kUiEasel[] = R"(
  <Node name="Shown">
    <Canvas name="Easel" order="-1000"><Image anchor="fill" color="#FFF3D9"/></Canvas>
  </Node>)";

// Here Easel stands beside the sorting group, not in it, so the backdrop's order does not carry
// over to the template.
constexpr char kWorldEasel[] = R"(
  <Node name="Shown">
    <SortingGroup order="-1000000"><Image size="1000" color="#A9E56E"/></SortingGroup>
    <Node name="Easel"/>
  </Node>)";

// The command keeps only the pointer, so the easel's text must outlive it, as both constants do.
auto ShowOn(const char* easel) {
  return [easel](Session& session, const Arguments& arguments) {
    session.EmptyGame();
    // Both easels are rooted at "Shown", so either command clears what the other left.
    if (engine::Node* earlier = engine::StageRoot().TryFind("Shown")) earlier->DestroyNow();
    engine::Node& parent = engine::InstantiateText(easel, engine::StageRoot()).Find("Easel");
    const std::string what = arguments.Text(0);
    // Markup is tested first: "<Node/>" is built as it stands, "a/b.xml" is read as an asset, and
    // "a/b" is taken as a template's name.
    if (what.starts_with('<')) {
      engine::InstantiateText(what, parent, "script");
    } else if (what.ends_with(".xml")) {
      const auto xml = engine::Assets().Read(what);
      if (!xml) Fail("cannot read {}", what);
      engine::InstantiateText(*xml, parent, what);
    } else {
      engine::Instantiate(what, parent);
    }
    session.Frame();
  };
}

}  // namespace

void AddShowCommands(Commands& commands) {
  commands.push_back({"show world TEXT", ShowOn(kWorldEasel)});
  commands.push_back({"show TEXT", ShowOn(kUiEasel)});
}

}  // namespace ladle::playtest
