// An adventure won over the real game: its items are stored before its chest is shown, and its key is spent
// after them.
#include <gtest/gtest.h>

#include "core/calendar/adventure_mgr.h"
#include "core/data/data_mgr.h"
#include "core/records/bean_equip.h"
#include "played_game.h"

namespace ladle {
namespace {

TEST(AdventureWin, StoresARingOfTheLevelsOddsThenSpendsAFreeKey) {
  test::PlayedGame game;
  game.Play("set int CurrCity 4\nenter");
  const std::size_t before = core::DataMgr::beanEquip().GetAllEquipBeans().size();
  game.Play("goto -5-1\nfill\nuntil visible AdventureEndWindow/btOpenBox 5");
  const core::EquipItems& items = core::DataMgr::beanEquip().GetAllEquipBeans();
  ASSERT_EQ(items.size(), before + 1);
  EXPECT_TRUE(items.back()->id == 700 || items.back()->id == 701) << items.back()->id;
  EXPECT_EQ(core::AdventureMgr::Adventure1FreeKeyNum.Get(), 4);
  EXPECT_EQ(core::AdventureMgr::AdventureRingLevel.Get(), 1);

  // What the chest holds is the player's, opened or not.
  game.Play("kill\nenter");
  EXPECT_EQ(core::DataMgr::beanEquip().GetAllEquipBeans().size(), before + 1);
  EXPECT_EQ(core::AdventureMgr::Adventure1FreeKeyNum.Get(), 4);
}

}  // namespace
}  // namespace ladle
