// Buying the home's pieces: by their one price, once, stored with the payment.
#include "progression/home/home_purchases.h"

#include <gtest/gtest.h>

#include "core/records/bean_home.h"
#include "core/records/bean_player.h"
#include "core/tables/data_home.h"
#include "support/test_game.h"

namespace ladle::progression {
namespace {

using core::DataMgr;

// A sofa in three styles: 10 tickets, 60 tickets, and 80 gems beside a ticket price that does not count.
test::GameSetup Sofas() {
  return {.tables = {{"Home/HomeRegion", test::TableFile("id unlockCost regionName / 0 0 room")},
                     {"Home/HomeAdorn", test::TableFile("group id region name starCost gemCost iconName"
                                                        " / 0 0 0 plain 10 0 a / 0 1 0 cosy 60 0 b"
                                                        " / 0 2 0 grand 40 80 c / 1 0 0 free 0 0 d")}}};
}

const core::GameDatas::HomeAdorn& Piece(int group, int id) {
  return *DataMgr::dataHome().GetHomeAdorn(group, id, 0);
}

TEST(HomePurchases, PaysTheOnePriceOnceAndShowsThePiece) {
  test::TestGame game(Sofas());
  DataMgr::SetPlayerFurnitureTicket(50);
  DataMgr::SetPlayerGems(79);
  EXPECT_EQ(BuyAdorn(Piece(0, 2)), AdornPurchase::ShortOfGems);
  EXPECT_EQ(BuyAdorn(Piece(0, 1)), AdornPurchase::ShortOfTickets);
  EXPECT_EQ(BuyAdorn(Piece(1, 0)), AdornPurchase::NotForSale);
  EXPECT_FALSE(ChooseAdorn(0, 0, 0));  // not owned

  ASSERT_EQ(BuyAdorn(Piece(0, 0)), AdornPurchase::Bought);
  EXPECT_EQ(BuyAdorn(Piece(0, 0)), AdornPurchase::Owned);
  DataMgr::SetPlayerGems(80);
  DataMgr::beanPlayer().Save();
  ASSERT_EQ(BuyAdorn(Piece(0, 2)), AdornPurchase::Bought);
  EXPECT_EQ(DataMgr::PlayerFurnitureTicket(), 40);  // the gem price stood alone
  game.Kill();
  game.Start();
  EXPECT_EQ(DataMgr::PlayerGems(), 0);
  EXPECT_EQ(DataMgr::beanHome().GetAdornState(0)->selectId, 2);
  EXPECT_EQ(DataMgr::beanHome().GetHomeAdornAttr(0, 0, 0)->state, 1);
  ASSERT_TRUE(ChooseAdorn(0, 0, 0));
  EXPECT_EQ(DataMgr::beanHome().GetAdornState(0)->selectId, 0);
}

}  // namespace
}  // namespace ladle::progression
