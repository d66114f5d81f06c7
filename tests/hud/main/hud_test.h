// The floor scene without its map, so that any restaurant and mode can be set up at once.
#pragma once

#include <functional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/calendar/game_event_mgr.h"
#include "core/guide/guide_flags.h"
#include "core/notify/change_notify.h"
#include "core/records/bean_chapter.h"
#include "core/records/bean_player.h"
#include "core/summer/summer_event_mgr.h"
#include "engine/components.h"
#include "engine/draw/label.h"
#include "engine/input/input.h"
#include "engine/scene/stage.h"
#include "engine/templates/templates.h"
#include "floor/map/game_mgr.h"
#include "floor/register.h"
#include "hud/register.h"
#include "inventory/register.h"
#include "progression/register.h"
#include "shell/register.h"
#include "shell/widgets/ui_utils.h"
#include "shell/windows/base_window.h"
#include "store/register.h"
#include "support/log_capture.h"
#include "support/test_game.h"

namespace ladle::test {

using core::ChangeNotifys;
using core::DataMgr;
using core::NativeBridge;
using testing::ElementsAre;
using testing::IsEmpty;

// Fixture that owns one running game and the HUD scene on top of it. A test picks a restaurant
// with `GoTo`, builds the scene with `LoadScene` (`Arrive` does both), then acts through taps,
// announced changes and clock jumps, and reads labels, visibility or `opened`.
class HudTest : public testing::Test {
 protected:
  static constexpr int kLevelsInCity = 7;

  static core::BeanChapter& Chapter() { return DataMgr::beanChapter(); }
  static core::BeanPlayer& Player() { return DataMgr::beanPlayer(); }

  // Loads that restaurant, counted from 1, and opens it.
  void GoTo(int totalLevel) {
    // The old scene goes before the restaurant changes under it. The handle is empty on a test's
    // first call.
    if (scene) scene->DestroyNow();
    // Whole numbers split into city and scene, both from 0: 4 gives (0, 3), 8 gives (1, 0).
    // `totalLevel` must be at least 1, as 0 would give scene -1.
    DataMgr::LoadEntity((totalLevel - 1) / kLevelsInCity, (totalLevel - 1) % kLevelsInCity);
    Chapter().SetShopOpen();
    core::BeanPlayer::InitChooseSex.Set(1);
    core::guide::GuidePet1Unlock.Set(1);
  }

  // Restarts the game in the next summer week.
  void GoToSummerEvent() {
    // The do-while below moves on by at least one week, so a game already in a summer week still
    // ends up in a later one.
    GoTo(4);
    game.setup.syncClock = true;
    do {
      game.RestartAt(NativeBridge::Now().AddDays(7));
    } while (!core::GameEventMgr::IsSummerWeek());
    // The flag is set after the last restart, and the restaurant is loaded again after the flag so
    // that the load takes place in summer mode. The assertion leaves only this helper, so a caller
    // runs on after it fails.
    core::SummerEventMgr::InSummerEvent.Set(true);
    GoTo(4);
    ASSERT_EQ(DataMgr::gameMode(), core::GameMode::Summer);
  }

  // Can be called repeatedly, as after a restart. Stored answers are registered again on each
  // load, so `Answer` may come before or after it.
  void LoadScene() {
    if (scene) scene->DestroyNow();
    std::string xml = engine::Assets().Read("templates/hud/game_scene.xml").value();
    constexpr std::string_view kFloor = "<GameMgr/>";
    // The template has to contain the tag exactly as written: otherwise `find` yields npos and
    // `erase` throws.
    scene = engine::InstantiateText(xml.erase(xml.find(kFloor), kFloor.size()), engine::StageRoot());
    // The scene's own windows answered as it loaded; the test's answers come before them again.
    for (const auto& answer : answers_) answer();
    Tick();
  }

  void Arrive(int totalLevel) {
    GoTo(totalLevel);
    LoadScene();
  }

  // What the floor does every half second.
  void Tick() {
    // The loaded scene has no `GameMgr` node, so the refresh is raised here by hand.
    floor::GameMgr::refreshHandle().Raise();
    game.Run(0.5);
  }

  // Runs a single frame, so anything the HUD spreads over time, such as the gem count, is still
  // under way on return.
  void Announce(ChangeNotifys kind) {
    core::ChangeNotify::OnDataChangeHandle(kind);
    game.Runtime().Frame();
  }

  // `level` is the level to reach, not the number of steps. From 0 to 1 announces only the unlock,
  // from 0 to 2 both changes, from 2 to 3 only the upgrade.
  void RaiseMachine(int group, int level) {
    const int from = Chapter().GetMachineLv(group);
    Chapter().SetMachineLvUp(group, level - from);
    if (from == 0) Announce(ChangeNotifys::UnlockMachine);
    if (level > 1) Announce(ChangeNotifys::UpgradeMachine);
  }

  // Stands for a feature's window: it notes `name` in `opened` when it is asked for.
  template <class Request>
  void Answer(std::string name) {
    // Holds `name` by value because the closure outlives this call: it runs at once and again at
    // the end of each `LoadScene`.
    const auto answer = [this, name] {
      engine::Service<engine::Host>().Keep(
          core::HandleRequest<Request>([this, name](const Request&) { opened.push_back(name); }));
    };
    answer();
    answers_.push_back(answer);
  }
  // Empties the list, so the next expectation sees only what opened since.
  std::vector<std::string> TakeOpened() { return std::exchange(opened, {}); }

  bool Shows(std::string_view name) const { return scene->Find(name).IsActiveInHierarchy(); }
  std::string TextOf(std::string_view label) const { return scene->Find<engine::Label>(label).Text(); }

  // Presses at the node's place on screen rather than calling its handler, with a frame between
  // down and up so that both are seen. The 0.4 seconds let the reaction play.
  void Tap(std::string_view name) {
    ASSERT_TRUE(Shows(name)) << name;
    const engine::Vec2 point = shell::Utils::ScreenCenterOf(scene->Find(name));
    engine::Input().PointerDown(point);
    game.Runtime().Frame();
    engine::Input().PointerUp(point);
    game.Run(0.4);
  }

  // Jumps the clock without playing the time between: an hour passed costs one refresh and half a
  // second of frames.
  void Pass(base::TimeSpan time) {
    TestGame::SetClock(NativeBridge::Now() + time);
    Tick();
  }

  // An error logged during a test fails it, even when its own expectations hold.
  void TearDown() override { EXPECT_THAT(log.Errors(), IsEmpty()); }

  // Declared ahead of `game`, so the capture is there before the game starts and is destroyed
  // after it.
  LogCapture log;
  std::vector<std::string> opened;
  std::vector<std::function<void()>> answers_;
  TestGame game{{.assetFolder = BUILT_ASSETS, .prepare = [] {
                   engine::RegisterComponents();
                   shell::RegisterShell();
                   floor::RegisterFloor();
                   inventory::RegisterInventory();
                   store::RegisterStore();
                   progression::RegisterProgression();
                   hud::RegisterHud();
                 }}};
  // Declared after `game`, so the handle is gone before the game is destroyed.
  engine::Handle<engine::Node> scene;
};

}  // namespace ladle::test
