// The progression windows over a first restaurant whose tables the test supplies.
#pragma once

#include "core/records/bean_chapter.h"
#include "engine/draw/label.h"
#include "progression/register.h"
#include "shell/shell_test.h"

namespace ladle::test {

// Base of the window tests: LoadRestaurant fills the tables, MakeWindow builds the window, a
// request opens it, and Press, Shows and TextOf work on it.
class RoadTest : public ShellTest {
 protected:
  static constexpr double kSettleSeconds = 0.3;

  // Registration comes before any window is instantiated or any request is opened.
  RoadTest() { progression::RegisterProgression(); }

  // One machine, whose dish sells for 7.3.
  static void LoadRestaurant(const std::string& tasks = "0 100 4 1") {
    const auto put = [](const std::string& table, const std::string& grid) {
      engine::Assets().Put("Datas/DataChapter_0_0/" + table + ".json.gz", TableFile(grid));
    };
    put("Machine", "Group MaxLv UnlockNeed / 0 1 -1");
    put("Food", "Group FoodLv UpgradeCost SellCost / 0 0 5 0 / 0 1 5 7.3");
    put("UpgradeTask", "Group UpgradeCost UpgradeType UpgreadeNum / " + tasks);
    // The tables must be in place before the chapter is loaded from them. Gold is emptied last, so
    // that tests count from zero.
    TestGame::LoadChapter();
    core::DataMgr::beanChapter().SetMachineLvUp(0);
    core::DataMgr::SetPlayerGold({});
  }

  void MakeWindow(std::string_view name) { window = engine::Instantiate(name, *canvas, true); }
  void Settle() { game.Run(kSettleSeconds); }

  // A node inside a hidden parent counts as not shown, even if it is active itself.
  bool Shows(std::string_view name) const { return window->Find(name).IsActiveInHierarchy(); }
  std::string TextOf(std::string_view label) const { return window->Find<engine::Label>(label).Text(); }
  void Press(std::string_view button) {
    Tap(window->Find(button));
    Settle();
  }
  static std::string Gold() { return core::DataMgr::PlayerGold().ToDisplayString(); }

  // Any error logged during a test fails it, even when its own expectations hold.
  void TearDown() override { EXPECT_THAT(log.Errors(), testing::IsEmpty()); }

  // Empty until MakeWindow; the helpers above need it.
  engine::Handle<engine::Node> window;
};

}  // namespace ladle::test
