// Stored figures that their tables bound: a damaged save's value is read as the nearest that the table has.
#include <functional>

#include <gtest/gtest.h>

#include "core/calendar/adventure_mgr.h"
#include "core/data/club_state.h"
#include "core/records/bean_player.h"
#include "core/records/bean_vault.h"
#include "core/summer/bean_summer_pass.h"
#include "support/log_capture.h"
#include "support/test_game.h"

namespace ladle::core {
namespace {

// The fixture's vault skills go up to level 2, its summer pass to level 2, its ring ladder to level 1 and its
// free box to level 1, whose level 0 takes 2 exp.
TEST(StoredRanges, AFigureOutsideItsTableIsReadAsTheNearestWithAnError) {
  struct Case {
    const char* what;
    std::function<void(engine::PrefStore&)> store;
    std::function<int()> read;
    int expected;
  };
  const auto freeBox = [](const char* member, int value) {
    return [member, value](engine::PrefStore& prefs) {
      prefs.SetString("FreeBoxAttr", base::Json::Object().Set(member, value).ToString());
    };
  };
  const Case cases[] = {
      {"vault level below 0", [](auto& prefs) { prefs.SetString("BeanVault", R"([{"id":0,"lv":-3}])"); },
       [] { return DataMgr::beanVault().GetVaultSkillLv(VaultGroup::TipChance); }, 0},
      {"vault level past the top",
       [](auto& prefs) { prefs.SetString("BeanVault", R"([{"id":0,"lv":999}])"); },
       [] { return DataMgr::beanVault().GetVaultSkillLv(VaultGroup::TipChance); }, 2},
      {"summer pass level past the top",
       [](auto& prefs) { prefs.SetString("SummerPassBuyState", R"({"passLv":999})"); },
       [] { return BeanSummerPass().PassBuyState().passLv; }, 2},
      {"selected ring level below 0", [](auto& prefs) { prefs.SetInt("SelectRingLevel", -1); },
       [] { return AdventureMgr::GetAdventureSelectLevel(AdventureTrack::Ring); }, 0},
      {"club boxes below none", [](auto& prefs) { prefs.SetInt("HaveGuildBoxNum", -5); },
       [] { return DataMgr::BoxNum(BoxType::GuildBox); }, 0},
      {"free box level below 0", freeBox("adsFreeBoxLv", -3),
       [] { return DataMgr::beanPlayer().AdsFreeBoxLv(); }, 0},
      {"free box exp below 0", freeBox("adsFreeBoxExp", -2),
       [] { return DataMgr::beanPlayer().AdsFreeBoxExp(); }, 0},
      {"free box exp past its level's", freeBox("adsFreeBoxExp", 7),
       [] { return DataMgr::beanPlayer().AdsFreeBoxExp(); }, 1},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    test::TestGame game;
    game.Quit();
    test.store(game.prefs);
    const test::LogCapture log;
    game.Start();
    EXPECT_EQ(test.read(), test.expected);
    EXPECT_FALSE(log.Errors().empty());
  }
}

}  // namespace
}  // namespace ladle::core
