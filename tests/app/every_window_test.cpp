#include "club_stand_in.h"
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

// The club windows are there with a club service, and show a club when the player is in one.
TEST(EveryWindowTest, OpensInEveryLanguageWithNoRawKeyAndNoOverflow) {
  test::ClubStandIn clubs(/*sample=*/true);
  test::LiveClubs::Must(
      clubs.Player(test::ClubStandIn::kPlayer, 6).Await(CLUB_CALL(Apply2JoinGuild, "100001", "")));
  test::PlayedGame game(clubs.GameOptions());
  test::ClubStandIn::SignIn(game);
  game.Play("enter\nsettle");
  for (const core::GameLanguage language : kLanguages) {
    core::DataMgr::SetGameLanguage(language);
    for (const shell::RegisteredWindow& registered : shell::RegisteredWindows()) {
      SCOPED_TRACE(fmt::format("{} in language {}", registered.name, static_cast<int>(language)));
      game.Play("open " + registered.name + "\nexpect visible " + registered.name);
      if (registered.name.starts_with("Guild")) game.Play("settle");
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
    for (const char* scene : {"LoadingHUD", "ReloadingHud", "Renovate", "Flying", "LoadingHome"}) {
      SCOPED_TRACE(fmt::format("{} in language {}", scene, static_cast<int>(language)));
      // Inactive, so that it does not set about its move.
      engine::Node& root = engine::Instantiate(std::string(scene) + "Scene", engine::StageRoot(), false);
      ExpectSoundTexts(root, /*hiddenToo=*/true);
      root.DestroyNow();
    }
  }
}

}  // namespace
}  // namespace ladle
