#include "core/data/data_mgr.h"
#include "engine/draw/label.h"
#include "engine/scene/stage.h"
#include "engine/templates/templates.h"
#include "played_game.h"
#include "shell/windows/window.h"
#include "shell/windows/window_registry.h"

namespace ladle {
namespace {

using enum core::GameLanguage;
constexpr core::GameLanguage kLanguages[] = {
    English, ChineseSimplified, ChineseTraditional, French, German, Spanish, Portuguese,
    Italian, Russian,           Japanese,           Korean};

bool IsShownWithin(const engine::Node& node, const engine::Node& root) {
  return &node == &root || (node.IsActive() && IsShownWithin(*node.Parent(), root));
}

// A view that the sample leaves hidden may still lack its arguments, and its share of a layout.
void ExpectSoundTexts(const engine::Node& root, bool hiddenToo = false) {
  for (engine::Label* label : root.GetAll<engine::Label>()) {
    const std::string text = label->PlainText();
    const std::string where = label->GetNode().Path() + ": " + text;
    EXPECT_THAT(text, testing::Not(testing::ContainsRegex("(^|[^A-Za-z])k_"))) << "raw key in " << where;
    if (!hiddenToo && !IsShownWithin(label->GetNode(), root)) continue;
    EXPECT_EQ(text.find("{0"), text.npos) << "unfilled " << where;
    EXPECT_FALSE(label->Overflows()) << "overflow in " << where;
  }
}

TEST(EveryWindowTest, OpensInEveryLanguageWithNoRawKeyAndNoOverflow) {
  test::PlayedGame game;
  game.Play("enter");
  for (const core::GameLanguage language : kLanguages) {
    core::DataMgr::SetGameLanguage(language);
    for (const shell::RegisteredWindow& registered : shell::RegisteredWindows()) {
      SCOPED_TRACE(fmt::format("{} in language {}", registered.name, static_cast<int>(language)));
      game.Play("open " + registered.name + "\nexpect visible " + registered.name);
      auto& window = engine::StageRoot().Find<shell::Window>(registered.name);
      ExpectSoundTexts(window.GetNode());
      window.CloseWindow();
      game.Play("until gone " + registered.name + " 2");
    }
  }
}

TEST(EveryWindowTest, SoDoTheLoadingScreens) {
  test::PlayedGame game;
  game.session.EmptyGame();
  for (const core::GameLanguage language : kLanguages) {
    core::DataMgr::SetGameLanguage(language);
    for (const char* scene :
         {"LoadingHUD", "ReloadingHud", "Renovate", "Flying", "LoadingHome", "GameEvent0", "GameEvent1",
          "GameEvent2", "GameEvent3", "GameEvent4", "LoadingAdventureHUD"}) {
      SCOPED_TRACE(fmt::format("{} in language {}", scene, static_cast<int>(language)));
      // Inactive, so that it does not set about its move.
      engine::Node& root = engine::Instantiate(std::string(scene) + "Scene", engine::StageRoot(), false);
      ExpectSoundTexts(root, /*hiddenToo=*/true);
      root.DestroyNow();
    }
  }
}

// The home, with a group open, and the shop that it reaches.
TEST(EveryWindowTest, SoDoesTheHome) {
  test::PlayedGame game;
  game.Play(
      "goto 1-5\nfill\ntap btHome\nwait 1\nuntil gone LoadingHome 30\nwait 0.5\ntap btAdornType_2\nwait 0.5");
  engine::Node& home = engine::StageRoot().Find("HomeMgr");
  for (const core::GameLanguage language : kLanguages) {
    SCOPED_TRACE(fmt::format("the home in language {}", static_cast<int>(language)));
    core::DataMgr::SetGameLanguage(language);
    ExpectSoundTexts(home);
    game.Play("tap btTicket\nuntil visible ShopWindow 2\nwait 0.5");
    ExpectSoundTexts(engine::StageRoot().Find("ShopWindow"));
    game.Play("back\nuntil gone ShopWindow 2");
  }
}

}  // namespace
}  // namespace ladle
