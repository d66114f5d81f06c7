/*
 * Drives the screens that lie between restaurants: consent, start-up, renovation, flight, reload
 * and the way home. Most tests enter the floor first, then bring up a screen or call the move
 * behind it, and read from DataMgr where the player has ended up. The calls in hud make a move
 * directly, while Pass lets the real screen make it over time.
 */
#include <numeric>
#include <vector>

#include "core/calendar/game_event_mgr.h"
#include "core/data/data_mgr.h"
#include "core/data/feature_state.h"
#include "core/data/pending_move.h"
#include "core/guide/guide_flags.h"
#include "core/records/bean_chapter.h"
#include "core/records/endless_mgr.h"
#include "core/requests/native_requests.h"
#include "core/requests/requests.h"
#include "core/tables/data_city.h"
#include "engine/draw/label.h"
#include "engine/runtime/app_events.h"
#include "engine/runtime/assets.h"
#include "engine/scene/stage.h"
#include "floor/map/game_mgr.h"
#include "hud/debug/cheats.h"
#include "hud/screens/moves.h"
#include "hud/screens/screen.h"
#include "played_game.h"
#include "shell/audio/audio_mgr.h"
#include "shell/startup/load_scene.h"

namespace ladle {
namespace {

using core::DataMgr;
using core::EndlessMgr;
using shell::SceneName;

class ScreensTest : public testing::Test, protected test::PlayedGame {
 protected:
  // The screen makes its move while it is up, so a caller may read the new level only after this
  // returns. It must show within 1 s and be gone within 10.
  void Pass(SceneName screen) {
    shell::LoadScene::LoadSceneAdd(screen);
    Play(fmt::format("until visible {0} 1\nuntil gone {0} 10", ToString(screen)));
  }

  // The copy has to be in the flags before the screen is loaded, since the screen takes it from
  // there.
  void Reload(std::string json) {
    core::Flags().remoteData = std::move(json);
    shell::LoadScene::LoadNewScene(SceneName::ReloadingHud);
    Play("wait 0.5");
  }
};

TEST_F(ScreensTest, ConsentPanelOpensThePagesThatShip) {
  Play("until visible goPrivacyPanel");
  std::vector<std::string> urls;
  const auto links =
      engine::Events().urlRequested.Connect([&](const std::string& url) { urls.push_back(url); });
  Play("tap btPrivacy\ntap btService");
  using testing::MatchesRegex;
  // The links lead to local files, in the order of the taps. The check after this one makes sure
  // that both pages are among the assets.
  EXPECT_THAT(urls, testing::ElementsAre(MatchesRegex("file:///.*/pages/privacy.html"),
                                         MatchesRegex("file:///.*/pages/terms.html")));
  EXPECT_TRUE(engine::Assets().Exists("pages/privacy.html") && engine::Assets().Exists("pages/terms.html"));
}

// What the start-up screen showed, frame by frame, and at what percent the floor came to life.
TEST_F(ScreensTest, TheStartUpScreenCountsEveryPercentAndLetsTheFloorInAt88) {
  Play("set int PrivacyState 1\nset int ShowComic 1");
  session.Game();
  std::vector<int> counted;
  int floorAt = 0;
  // Looks at the label until it disappears. An empty list means that the label has not come up
  // yet, so its absence ends the wait only once something was counted.
  const bool isDone = session.WaitUntil(
      [&] {
        const auto* label = engine::StageRoot().TryFind<engine::Label>("LoadingHUD/tProgress");
        if (!label) return !counted.empty();
        const int percent = std::stoi(label->Text());
        // A percent that stays for several frames is noted once. A skipped number or a step back
        // would still show, as the list must equal 0 to 100 exactly. std::stoi stops at the
        // percent sign, so "88%" reads as 88.
        if (counted.empty() || counted.back() != percent) counted.push_back(percent);
        if (floorAt == 0 && floor::GameMgr::Instance()) floorAt = percent;
        return false;
      },
      30);
  ASSERT_TRUE(isDone);
  std::vector<int> everyPercent(101);
  std::iota(everyPercent.begin(), everyPercent.end(), 0);
  EXPECT_EQ(counted, everyPercent);
  // Let in at 88 %, it comes to life over the next frames.
  EXPECT_THAT(floorAt, testing::AllOf(testing::Ge(88), testing::Le(92)));
}

TEST_F(ScreensTest, RenovationAndFlightMoveNormalPlayOn) {
  Play("enter");
  // Muted by hand, so that the check below can tell that sound is back after the move.
  shell::AudioMgr::SetMute(true);
  Pass(SceneName::Renovate);
  EXPECT_EQ(DataMgr::LevelId(), "1-2");
  EXPECT_FALSE(shell::AudioMgr::IsMute());

  Play("enter");
  Pass(SceneName::Flying);
  EXPECT_EQ(DataMgr::LevelId(), "2-1");
  Play("until visible NewCityWindow 3\nenter");
}

TEST_F(ScreensTest, AMovePaidForBeforeACrashIsMadeAtTheNextStart) {
  Play("enter");
  core::SetPendingMove(core::PendingMove::NextScene);
  hud::LoadSavedChapter();
  EXPECT_EQ(DataMgr::LevelId(), "1-2");
  core::SetPendingMove(core::PendingMove::Landing);
  hud::LoadSavedChapter();
  EXPECT_EQ(DataMgr::LevelId(), "2-1");
  // The pending move was used up by the load before, so loading again must leave the player at 2-1
  // and not fly a second time.
  hud::LoadSavedChapter();
  EXPECT_EQ(DataMgr::LevelId(), "2-1");
}

TEST_F(ScreensTest, AWeeklyEventMovesOnInItsOwnCityAndNeverInNormalPlay) {
  Play("enter");
  shell::LoadScene::UnLoadSceneAsync(SceneName::Game);
  Play("wait 0.1");
  core::GameEventMgr::InEvent.Set(true);
  // A city of three restaurants.
  core::GameEventMgr::EventCity.Set(-7);
  core::GameEventMgr::EventScene.Set(0);
  hud::LoadSavedChapter();
  ASSERT_EQ(DataMgr::gameMode(), core::GameMode::Event);
  hud::MoveToNextScene();
  EXPECT_EQ(DataMgr::gameMode(), core::GameMode::Event);
  EXPECT_EQ(DataMgr::SceneId(), 1);
  // A flight must not leave the event's city: SceneId stays at the event's second restaurant,
  // counted from 0, while LevelId still gives 1-1, where normal play stood.
  hud::TakeOff();
  hud::Land();
  EXPECT_EQ(DataMgr::SceneId(), 1);
  EXPECT_EQ(DataMgr::LevelId(), "1-1");
}

TEST_F(ScreensTest, TheLastFlightLeadsIntoEndlessModeWhichANewCityEnds) {
  Play("enter");
  core::guide::GuideEndlessRenovate.Set(1);
  hud::cheats::EnterEndless("");
  Play("wait 1\nenter");
  const std::string lastLevel = DataMgr::LevelId();
  EXPECT_EQ(DataMgr::gameMode(), core::GameMode::Endless);
  EXPECT_EQ(core::guide::GuideEndlessRenovate.Get(), 2);

  // In endless mode a renovation moves EndlessScene on, and a flight adds one to EndlessCount,
  // while the level stays the last one.
  Pass(SceneName::Renovate);
  EXPECT_EQ(EndlessMgr::EndlessScene.Get(), 1);
  Play("enter");
  const int round = EndlessMgr::EndlessCount.Get();
  Pass(SceneName::Flying);
  EXPECT_EQ(EndlessMgr::EndlessCount.Get(), round + 1);
  EXPECT_EQ(DataMgr::LevelId(), lastLevel);

  Play("restart\nenter");
  EXPECT_EQ(DataMgr::gameMode(), core::GameMode::Endless);
  // As if the last city had come with an update.
  DataMgr::SetCurrCity(DataMgr::CurrCity() - 1);
  // With one city still ahead, the player is no longer at the end of the game, so the restart goes
  // back to normal play.
  Play("restart\nuntil visible EndlessTipsWindow");
  EXPECT_EQ(DataMgr::gameMode(), core::GameMode::Normal);
}

TEST_F(ScreensTest, ReloadAppliesACopyWholeOrGoesBackToTheLocalGame) {
  Play("enter");
  DataMgr::SetPlayerGold(core::Long3(123));
  DataMgr::SaveGame();
  // Taken while the gold is 123. The gold is then set to 456, so the amount tells afterwards
  // whether the local game was kept.
  base::Json copy = hud::cheats::MadeUpCloudCopy();

  DataMgr::SetPlayerGold(core::Long3(456));
  // A text in place of one value spoils the copy. None of it may be applied: level and gold stay
  // those of the local game.
  Reload(base::Json(copy).Set("e5", "many").ToString());
  Play("expect visible Toast\nenter");
  EXPECT_EQ(DataMgr::LevelId(), "1-1");
  EXPECT_EQ(DataMgr::PlayerGold(), core::Long3(456));

  hud::cheats::TestCloudSave();
  Play("wait 1\ntap btServer\nuntil visible ReloadingHud 1\nenter\nexpect pref HaveSummerBoxNum 3");
  EXPECT_EQ(DataMgr::LevelId(), "5-1");
  EXPECT_NE(DataMgr::PlayerGold(), core::Long3(456));
  EXPECT_THAT(core::Flags().remoteData, testing::IsEmpty());
}

TEST_F(ScreensTest, ARestaurantWhoseTableCannotBeReadEndsTheGame) {
  Play("enter");
  std::vector<std::string> failures;
  const auto failed =
      engine::Events().failed.Connect([&](const std::string& why) { failures.push_back(why); });
  engine::Assets().Put(
      fmt::format("Datas/DataChapter_{}_{}/Machine.json.gz", DataMgr::CurrCity(), DataMgr::CurrScene()),
      "not gzip");
  // The load below is meant to fail, so errors in the log must not fail the session.
  session.AllowErrors();
  hud::LoadSavedChapter();
  EXPECT_THAT(failures, testing::ElementsAre(testing::HasSubstr("table")));
}

TEST_F(ScreensTest, HomeScreenSwapsTheScenesAndHurriesTimeOnlyWhileItShows) {
  session.EmptyGame().Launch();
  Play("enter");
  shell::LoadScene::LoadSceneAdd(SceneName::LoadingHome);
  EXPECT_TRUE(session.WaitUntil([] { return engine::Time().Scale() == 30; }, 2));
  Play("until gone LoadingHome 3\nexpect visible HomeMgr/btBack");
  EXPECT_EQ(engine::Time().Scale(), 1);
  EXPECT_FALSE(engine::Scenes().Find("Game"));

  // The same screen works both ways: it led to the home before, and now it leads back to the
  // floor.
  Pass(SceneName::LoadingHome);
  Play("expect gone HomeMgr/btBack\nenter");
}

TEST(BackgroundSizeTest, CoversATabletAndKeepsItsSizeOnAPhone) {
  // A 3:4 tablet that is 1440 wide is 1440 x 2048 / 1536 = 1920 high, so a background of 1440 by
  // 2560 fills its width and runs over in height.
  EXPECT_EQ(hud::BackgroundSize({{1536, 2048}, 264}), engine::Vec2(1440, 2560));
  EXPECT_EQ(hud::BackgroundSize({{1080, 2400}, 400}), engine::kScreenSize);
}

}  // namespace
}  // namespace ladle
