// The equipment, shop, vault, pass and home records.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/records/bean_equip.h"
#include "core/records/bean_home.h"
#include "core/records/bean_pass.h"
#include "core/records/bean_vault.h"
#include "core/tables/data_equip.h"
#include "support/log_capture.h"
#include "support/test_game.h"

namespace ladle::core {

namespace {

using test::TestGame;

// The slot outranks quality among worn items: a Common one in the first slot precedes a Mythic one
// in the second. Among the rest, quality outranks level, so the Epic at level 0 precedes the Rare
// at level 2. Equal quality puts the higher level first, and a full tie goes to the lower id.
TEST(BeanEquip, SortsWornFirstThenByQualityLevelAndId) {
  using enum EquipQuality;
  TestGame game;
  BeanEquip& equip = DataMgr::beanEquip();
  const EquipAttr order[] = {
      {.id = 9, .quality = Rare, .isEquip = EquipSlot::First},
      {.id = 8, .quality = Common, .isEquip = EquipSlot::First},
      {.id = 7, .quality = Mythic, .isEquip = EquipSlot::Second},
      {.id = 6, .lv = 0, .quality = Epic},
      {.id = 5, .lv = 2, .quality = Rare},
      {.id = 3, .lv = 1, .quality = Rare},
      {.id = 4, .lv = 1, .quality = Rare},
  };
  // The items go in as ids 4, 8, 5, 7, 3, 9, 6, so the expected order cannot come from the order
  // of insertion.
  for (const int index : {6, 1, 4, 2, 5, 0, 3}) {
    EquipAttr item = order[index];
    item.type = EquipType::EquipHand;
    equip.AddNewEquip(item);
  }
  std::vector<int> ids;
  for (const EquipItem& item : equip.GetAllHandBeans()) ids.push_back(item->id);
  EXPECT_THAT(ids, testing::ElementsAre(9, 8, 7, 6, 5, 3, 4));
  // Items 9 and 8 both claim the first slot, and the one sorted first is returned.
  EXPECT_EQ(equip.GetEquipLeftHand()->id, 9);
  EXPECT_EQ(equip.GetEquipRightHand()->id, 7);
  EXPECT_EQ(equip.GetEquipHat()->id, kStartingEquipId);
  EXPECT_FALSE(equip.GetEquipPet1());
}

TEST(BeanEquip, MarksOnlyTheFirstOfAKindAndTellsTwinsApart) {
  TestGame game;
  BeanEquip& equip = DataMgr::beanEquip();
  const auto add = [&](int id) { return equip.AddNewEquip(*DataMgr::dataEquip().GetEquip(id), true); };
  const EquipItem first = add(1);
  const EquipItem second = add(1);
  const EquipItem twin = add(1);
  const EquipItem blueprint = add(3);
  EXPECT_EQ(first->isShowRedDot, 1);
  EXPECT_EQ(second->isShowRedDot, 0);
  // A blueprint gets no red dot even though it is the first of its kind.
  EXPECT_EQ(std::pair(blueprint->lv, blueprint->isShowRedDot), std::pair(kBlueprintLv, 0));

  // All three items have the same id, so removal has to go by the item itself and not by its id.
  equip.RemoveEquip(twin);
  EXPECT_THAT(equip.GetEquipsBeanBy(1), testing::ElementsAre(first, second));
}

// Feeding 41 to the 4 already there makes 45: 10 and 20 pay for two levels, and the remaining 15
// are half of the 30 for the third. Feeding 999 exceeds all three levels, which gives a full bar
// and no exp left over.
TEST(BeanEquip, PreviewsFeeding) {
  TestGame game;
  engine::Assets().Put("GameAsset/LanguageAsset.json",
                       R"({"languages":[{"Key":"k_max","EnLanguage":"MAX"}]})");
  const EquipAttr item{.lv = 0, .exp = 4};  // its levels take 10, 20 and 30
  const std::pair<int, EquipUpgradePreview> cases[] = {
      {1, {0, 1, 0.5f}}, {6, {1, 0, 0}}, {41, {2, 15, 0.5f}}, {999, {3, 0, 1}}};
  for (const auto& [exp, preview] : cases)
    EXPECT_EQ(BeanEquip::GetCanUpgradeLvAndExp(item, exp), preview) << exp;
  // The bar is capped at full while the text still shows the surplus.
  EXPECT_EQ(BeanEquip::GetEggExpAmountAndTxt({.lv = -1, .exp = 60}), (Progress{1, "60/50"}));
  EXPECT_EQ(BeanEquip::GetPetExpAmountAndTxt({.lv = 3}), (Progress{1, "MAX"}));
}

// An entry that cannot be read, or whose quality or type no table has, is left out with an error; the
// rest of the inventory stays as it was.
TEST(BeanEquip, AStoredEntryThatCannotBeUsedIsLeftOutAlone) {
  TestGame game;
  game.Quit();
  // The four entries in the middle fail on a level that is text, a quality of -1, a quality of 6
  // and a type of 9. The second and fourth share id 2000 with the last one, which is kept, so a
  // bad entry does not spoil its id.
  game.prefs.SetString("BeanEquip", R"([{"id":1,"lv":2,"quality":1,"type":0,"isEquip":1},)"
                                    R"({"id":2000,"lv":"x","quality":0,"type":4},)"
                                    R"({"id":1000,"lv":-1,"quality":-1,"type":3},)"
                                    R"({"id":2000,"lv":1,"quality":6,"type":4},)"
                                    R"({"id":2,"lv":1,"quality":0,"type":9},)"
                                    R"({"id":2000,"lv":3,"quality":0,"type":4}])");
  const test::LogCapture log;
  game.Start();
  std::vector<std::pair<int, int>> kept;
  for (const EquipItem& item : DataMgr::beanEquip().GetAllEquipBeans()) kept.emplace_back(item->id, item->lv);
  EXPECT_THAT(kept, testing::ElementsAre(std::pair(1, 2), std::pair(2000, 3)));
  EXPECT_EQ(log.Errors().size(), 4);
}

TEST(BeanShop, ARepeatableProductNeverCountsAsBought) {
  TestGame game;
  test::LogCapture log;
  DataMgr::SetPurchaseBuy(0);
  EXPECT_FALSE(DataMgr::IsPurchaseBuy(0));
  // Marking the product as bought and asking about it log one error each.
  EXPECT_EQ(log.Errors().size(), 2U);

  // The check comes before each purchase, so one or two of the three packs must not be enough.
  for (const int pack : {17, 18, 19}) {
    EXPECT_FALSE(DataMgr::IsPurchaseAllDailyPack());
    DataMgr::SetPurchaseBuy(pack);
  }
  EXPECT_TRUE(DataMgr::IsPurchaseAllDailyPack());
}

TEST(BeanVault, ASkillNewToTheTableIsAddedLocked) {
  // With a single skill in the table, one upgrade unlocks everything. Clearing the override brings
  // back the fixture's larger table, whose further skills the stored vault does not have yet.
  TestGame game({.tables = {{"Vault/Vault", test::TableFile("Group / 0")}}});
  DataMgr::beanVault().UpgradeVaultSkill(VaultGroup::TipChance);
  EXPECT_TRUE(DataMgr::beanVault().IsAllUnlock());
  game.setup.tables.clear();
  game.Restart();
  EXPECT_EQ(DataMgr::beanVault().GetCurrUnlockGroupId(), VaultGroup::AdBoostMult);
  EXPECT_EQ(DataMgr::beanVault().GetVaultVal(VaultGroup::TipChance), 2);
}

TEST(BeanPass, StarsClimbTheLadderAndTheGoldTrackNeedsBuying) {
  TestGame game;
  BeanPass& pass = DataMgr::beanPass();
  pass.AddPassExp();
  EXPECT_FALSE(pass.CanGetReward());
  pass.AddPassExp();
  EXPECT_TRUE(pass.CanGetReward());
  // Setting the state by hand stands in for a claim of the free reward. Buying the pass then makes
  // the same level claimable again, through its gold track.
  pass.GetPassState(0, 1)->freeState = 1;
  EXPECT_FALSE(pass.CanGetReward());
  pass.SetCurrPassBuy();
  EXPECT_TRUE(pass.CanGetReward());
  EXPECT_FALSE(pass.IsPassBuy(1));

  // Three more reach the last level; beyond it exp wraps at the four of the table's last row.
  EXPECT_FALSE(pass.IsPassFinish());
  for (int i = 0; i < 3 + 4 + 1; ++i) pass.AddPassExp();
  EXPECT_TRUE(pass.IsPassFinish());
  EXPECT_EQ(std::pair(pass.GetCurrBuyState()->passLv, pass.GetCurrBuyState()->passExp), std::pair(2, 1));
}

TEST(BeanHome, PointsOutAnEmptySpotThatThePlayerCanFill) {
  TestGame game;
  BeanHome& home = DataMgr::beanHome();
  EXPECT_TRUE(home.CanShowRedDot());
  DataMgr::SetPlayerFurnitureTicket(9);
  EXPECT_FALSE(home.CanShowRedDot());
  // The tickets are raised again first, so that the dot can only be gone because neither spot
  // counts as empty any more, not for want of tickets.
  DataMgr::SetPlayerFurnitureTicket(30);
  home.GetHomeAdornAttr(0, 0, 0)->state = 1;
  home.GetAdornState(1)->selectId = 0;
  EXPECT_FALSE(home.CanShowRedDot());
}

}  // namespace

}  // namespace ladle::core
