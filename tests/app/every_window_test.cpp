/*
 * Puts windows, loading screens, equipment panels and the home on screen in each of kLanguages,
 * and checks their texts with ExpectSoundTexts or with the script's own no-overflow step. The
 * language is switched in a running game through DataMgr, so one game serves the whole loop. That
 * works only if each round ends where it began: what a round opens, it closes and waits to see
 * gone before the next one starts.
 */
#include "club_stand_in.h"
#include "core/data/data_mgr.h"
#include "engine/scene/stage.h"
#include "engine/templates/templates.h"
#include "played_game.h"
#include "shell/windows/window.h"
#include "shell/windows/window_registry.h"
#include "support/window_texts.h"

namespace ladle {
namespace {

using test::ExpectSoundTexts;
using test::kLanguages;

// The club windows are there with a club service, and show a club when the player is in one.
TEST(EveryWindowTest, OpensInEveryLanguageWithNoRawKeyAndNoOverflow) {
  test::ClubStandIn clubs(/*sample=*/true);
  // The player applies to the club before the game is made and signs in, so the game finds the
  // membership there from the start.
  test::LiveClubs::Must(
      clubs.Player(test::ClubStandIn::kPlayer, 6).Await(CLUB_CALL(Apply2JoinGuild, "100001", "")));
  test::PlayedGame game(clubs.GameOptions());
  test::ClubStandIn::SignIn(game);
  game.Play("enter\nsettle");
  for (const core::GameLanguage language : kLanguages) {
    // Set before the windows are opened, so each of them is built in the language under test.
    core::DataMgr::SetGameLanguage(language);
    for (const shell::RegisteredWindow& registered : shell::RegisteredWindows()) {
      SCOPED_TRACE(fmt::format("{} in language {}", registered.name, static_cast<int>(language)));
      game.Play("open " + registered.name + "\nexpect visible " + registered.name);
      // These windows show what the club service answers, so they get time to settle before their
      // texts are read.
      if (registered.name.starts_with("Guild")) game.Play("settle");
      auto& window = engine::StageRoot().Find<shell::Window>(registered.name);
      ExpectSoundTexts(window.GetNode());
      // The reference must not be used after this: the next step waits until the window has left
      // the stage. Without that wait the next window would open over one that is still closing.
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
          "GameEvent2", "GameEvent3", "GameEvent4", "LoadingAdventureHUD", "Fishing"}) {
      // The trace names the scene and the language in a failure, which the check inside the shared
      // helper could not tell by itself.
      SCOPED_TRACE(fmt::format("{} in language {}", scene, static_cast<int>(language)));
      // Inactive, so that it does not set about its move.
      engine::Node& root = engine::Instantiate(std::string(scene) + "Scene", engine::StageRoot(), false);
      // The root is inactive, so hiddenToo is needed for the check to take in texts that do not
      // show. DestroyNow then clears the scene at once, since no frame is played in this loop that
      // could do it later.
      ExpectSoundTexts(root, /*hiddenToo=*/true);
      root.DestroyNow();
    }
  }
}

// A hat, clothing with a blueprint, a worn hand, an egg and pets, in the third city where pets are open.
constexpr std::string_view kSave = R"(set int BtEquip 1
set int GuideEquip 2
set int GuideEquipUpgrade 0
set int GuidePet1Unlock 1
set text BeanEquip [{"id":0,"lv":0,"quality":0,"qualityLv":0,"type":0,"exp":0,"totalExp":0,"isEquip":1,"isShowRedDot":0},{"id":1,"lv":0,"quality":0,"qualityLv":0,"type":0,"exp":0,"totalExp":0,"isEquip":0,"isShowRedDot":0},{"id":102,"lv":0,"quality":1,"qualityLv":0,"type":0,"exp":0,"totalExp":0,"isEquip":0,"isShowRedDot":0},{"id":312,"lv":-1,"quality":3,"qualityLv":0,"type":1,"exp":0,"totalExp":0,"isEquip":0,"isShowRedDot":0},{"id":210,"lv":0,"quality":2,"qualityLv":0,"type":1,"exp":0,"totalExp":0,"isEquip":0,"isShowRedDot":0},{"id":111,"lv":0,"quality":1,"qualityLv":0,"type":1,"exp":0,"totalExp":0,"isEquip":0,"isShowRedDot":0},{"id":21,"lv":0,"quality":0,"qualityLv":0,"type":2,"exp":0,"totalExp":0,"isEquip":1,"isShowRedDot":0},{"id":1001,"lv":0,"quality":1,"qualityLv":0,"type":3,"exp":20,"totalExp":0,"isEquip":0,"isShowRedDot":0},{"id":2005,"lv":4,"quality":1,"qualityLv":0,"type":4,"exp":3,"totalExp":60,"isEquip":1,"isShowRedDot":0},{"id":2000,"lv":0,"quality":0,"qualityLv":0,"type":4,"exp":0,"totalExp":0,"isEquip":0,"isShowRedDot":0},{"id":2001,"lv":0,"quality":0,"qualityLv":0,"type":4,"exp":0,"totalExp":0,"isEquip":0,"isShowRedDot":0}]
goto 3-1)";

// Opens each panel in turn, and checks that no text leaves its box.
constexpr std::string_view kEveryPanel = R"(enter
tap btEquip
until visible EquipWindow
wait 1
expect no-overflow
tap btPlayerInfo
wait 0.5
expect no-overflow
tap btCloseInfo
wait 0.5
tap stHat
until visible EquipInfoWindow
wait 0.5
expect no-overflow
tap btLvUp
until visible equipLvUpItem
wait 0.5
tap equipLvUpItem/cell0
wait 0.5
expect no-overflow
tap btCloseLvUp
wait 0.5
tap togClothing
wait 0.5
tap contentClothes/cell0
wait 0.5
expect no-overflow
tap need1
until visible EquipInfoWindow
wait 0.5
expect no-overflow
back
until gone EquipInfoWindow
tap AboutBtn
until visible EquipInfoWindow
wait 0.5
expect no-overflow
back
until gone EquipInfoWindow
tap btCloseBlueprint
wait 0.5
tap togPet
wait 0.5
expect no-overflow
tap contentPet/cell0
until visible EquipInfoWindow
wait 0.5
expect no-overflow
back
until gone EquipInfoWindow
tap contentPet/cell1
until visible EquipInfoWindow
wait 0.5
expect no-overflow
tap btEggHelp
until visible EggHelpWindow
wait 0.5
expect no-overflow
tap pet0/iBack
until visible EquipPreInfoWindow
wait 0.5
expect no-overflow
back
until gone EquipPreInfoWindow
back
until gone EggHelpWindow
back
until gone EquipInfoWindow
tap btMergePet
wait 0.5
tap viewMergePet/cell2
wait 0.3
expect no-overflow
tap btCloseMerge
wait 0.5
tap btClose
until gone EquipWindow)";

// The save is laid down once and the tour is played once per language, from "enter" to the closed
// EquipWindow. The tour finds items by their place, such as contentPet/cell1 or
// viewMergePet/cell2, so it depends on what kSave puts into BeanEquip: adding or removing an item
// there can make a tap open something else.
TEST(EveryWindowTest, SoDoTheEquipmentPanels) {
  test::PlayedGame game;
  game.Play(kSave);
  for (const core::GameLanguage language : kLanguages) {
    SCOPED_TRACE(static_cast<int>(language));
    core::DataMgr::SetGameLanguage(language);
    game.Play(kEveryPanel);
  }
}

// The home, with a group open, and the shop that it reaches.
TEST(EveryWindowTest, SoDoesTheHome) {
  test::PlayedGame game;
  game.Play(
      "goto 1-5\nfill\ntap btHome\nwait 1\nuntil gone LoadingHome 30\nwait 0.5\ntap btAdornType_2\nwait 0.5");
  // The home stays loaded through all the rounds, so one reference will do. ShopWindow is closed
  // at the end of each round and has to be looked up anew.
  engine::Node& home = engine::StageRoot().Find("HomeMgr");
  for (const core::GameLanguage language : kLanguages) {
    SCOPED_TRACE(fmt::format("the home in language {}", static_cast<int>(language)));
    // The home is already on screen when the language changes, unlike the windows above, which are
    // opened afterwards. Its texts are read with no frame played in between.
    core::DataMgr::SetGameLanguage(language);
    ExpectSoundTexts(home);
    game.Play("tap btTicket\nuntil visible ShopWindow 2\nwait 0.5");
    ExpectSoundTexts(engine::StageRoot().Find("ShopWindow"));
    game.Play("back\nuntil gone ShopWindow 2");
  }
}

}  // namespace
}  // namespace ladle
