/*
 * Drives the inventory's box windows from request to close: the one-by-one opening, opening all
 * held boxes, the table of odds and the cards for granted items. Each test makes its window first,
 * sets box counts or guide flags, sends the request and lets the animations settle before reading
 * nodes. Boxes and items live in `DataMgr`, so the tests check both what a window shows and what
 * the player holds. Opening has already granted the items when the window appears; the taps only
 * reveal them.
 */
#include <string>
#include <vector>

#include <fmt/format.h>

#include "core/boxes/box_opening.h"
#include "core/boxes/equip_grants.h"
#include "core/guide/guide_flags.h"
#include "core/records/bean_equip.h"
#include "core/requests/box_requests.h"
#include "core/requests/requests.h"
#include "engine/draw/rig.h"
#include "inventory/inventory_test.h"
#include "shell/windows/back_key.h"
#include "shell/windows/base_window.h"

namespace ladle::inventory {
namespace {

using core::BoxType;
using core::DataMgr;

class BoxWindowsTest : public test::InventoryTest {};

TEST_F(BoxWindowsTest, TheFirstBoxRevealsItsItemsOneTapAtATimeThenLaysThemOutAndCloses) {
  auto& window = MakeWindow("OpenBoxWindow");
  // 0 is the state before the tutorial's box, which gives a fixed item. Closing the window at the
  // end has to move it to 2.
  core::guide::GuideOpenBox.Set(0);
  DataMgr::SetBoxNum(BoxType::SmallBox, 1);
  DataMgr::OpenBox(/*isMainButton=*/true);
  Settle();
  ASSERT_TRUE(Shows(window, "tTapToOpen"));
  // The label counts items still to be revealed: a small box starts at 2, the first tap leaves 1,
  // and the second hides the counter.
  EXPECT_EQ(TextOf(window, "tBoxNum"), "2");
  EXPECT_EQ(window.Find<engine::Rig>("boxAnimation").Skins(), std::vector<std::string>{"lan"});
  EXPECT_EQ(DataMgr::beanEquip().GetAllEquipBeans()[1]->id, 1);  // the tutorial's item
  // The box is spent as soon as it opens, before any tap.
  EXPECT_EQ(DataMgr::BoxNum(BoxType::SmallBox), 0);

  Press(window, "btOpenBox");
  EXPECT_EQ(TextOf(window, "tBoxNum"), "1");
  Press(window, "btOpenBox");
  EXPECT_FALSE(Shows(window, "boxNum") || Shows(window, "btClose"));
  // The tap after the last item lays all of them out, and only then do the buttons appear. It
  // needs a longer wait than the others.
  Press(window, "btOpenBox", 2);
  EXPECT_EQ(window.Find("viewShowing").ChildCount(), 2);
  EXPECT_TRUE(Shows(window, "btClose") && Shows(window, "btNextOpen"));
  // No box is left, so the button for the next one closes the window.
  Press(window, "btNextOpen");
  EXPECT_FALSE(window.IsActive());
  EXPECT_EQ(core::guide::GuideOpenBox.Get(), 2);
}

TEST_F(BoxWindowsTest, BoxesThatComeWhileOneShowsFollowItThenTheHeldOnes) {
  auto& window = MakeWindow("OpenBoxWindow");
  core::guide::GuideOpenBox.Set(2);
  DataMgr::SetBoxNum(BoxType::SmallBox, 1);
  ASSERT_TRUE(core::OpenBox(BoxType::BigBox, core::BoxFrom::AtOnce));
  Settle();
  // Arrives while the big box is on screen: it has to queue, and the counter must stay at the
  // first box's 6.
  ASSERT_TRUE(core::OpenBox(BoxType::GuildBox, core::BoxFrom::AtOnce));
  EXPECT_EQ(TextOf(window, "tBoxNum"), "6");

  std::vector<std::string> skins;
  for (int box = 0; box < 3; ++box) {
    skins.push_back(window.Find<engine::Rig>("boxAnimation").Skins().front());
    // Seven taps: six items and one to lay them out. The small box needs only three, and the extra
    // taps must not upset it.
    for (int tap = 0; tap <= 6; ++tap) Press(window, "btOpenBox", 0.3);
    Settle(2.5);
    Press(window, "btNextOpen");
  }
  // The boxes opened at once come in order of arrival, big then guild. The held small box comes
  // last, though it was there first.
  EXPECT_EQ(skins, (std::vector<std::string>{"jin", "club", "lan"}));
  EXPECT_FALSE(window.IsActive());
  EXPECT_EQ(Items(), 6 + 6 + 2);
}

TEST_F(BoxWindowsTest, OpeningAllListsWhatEveryHeldBoxBroughtAndEmptiesThem) {
  auto& window = MakeWindow("OpenAllBoxWindow");
  DataMgr::SetBoxNum(BoxType::GuildBox, 1);
  DataMgr::SetBoxNum(BoxType::PetBox, 1);
  DataMgr::SetBoxNum(BoxType::BigBox, 2);
  DataMgr::SetBoxNum(BoxType::SmallBox, 6);
  core::Open(core::OpenAllBoxRequest{});
  Settle();
  EXPECT_TRUE(Shows(window, "btArrowR") && Shows(window, "box7"));
  EXPECT_FALSE(Shows(window, "box2"));
  Press(window, "btArrowR");
  // The right arrow moves the content left, hence the negative offset.
  EXPECT_FLOAT_EQ(window.Find("viewContent").AnchoredPosition().x, -226);

  Press(window, "btOpenAll");
  // One guild box of 6, one pet box of 3, two big boxes of 6 and six small ones of 2.
  EXPECT_EQ(window.Find("svGetEquips/content").ChildCount(), 33);  // 6 + 3 + 12 + 12
  EXPECT_EQ(Items(), 33);
  // Compares only where "x150" starts, so it has to follow a lead-in of exactly that length; the
  // text after it is free.
  EXPECT_EQ(TextOf(window, "tOtherNum").find("x150"), std::string("Also received: ").size());
  EXPECT_EQ(DataMgr::AllBoxNum(), 0);
  EXPECT_EQ(DataMgr::PlayerPetFoods(), 150);
}

TEST_F(BoxWindowsTest, TheOddsOfABoxFollowItsKindAndThePets) {
  auto& window = MakeWindow("BoxHelpWindow");
  // With pets unlocked the table includes the egg and pet food rows as well as the equipment.
  core::guide::GuidePet1Unlock.Set(1);
  core::Open(core::BoxHelpRequest{.type = BoxType::BigBox});
  Settle();
  std::vector<std::string> odds;
  for (int quality = 0; quality < 6; ++quality)
    odds.push_back(TextOf(window, fmt::format("objRate{}/tPer", quality)));
  for (int egg = 0; egg < 3; ++egg) odds.push_back(TextOf(window, fmt::format("objPetRate{}/tPetPer", egg)));
  odds.push_back(TextOf(window, "objPetRate6/tPetPer"));
  // The whole table adds up to 100%: 83 for the six qualities, 7 for the eggs and 10 for the last
  // row.
  EXPECT_EQ(odds, (std::vector<std::string>{"33%", "33%", "14%", "2.6%", "0.35%", "0.05%", "4%", "2.5%",
                                            "0.5%", "10%"}));
  EXPECT_FALSE(Shows(window, "objPetRate3") || Shows(window, "objOxygen") || Shows(window, "viewPetBox"));
  EXPECT_EQ(TextOf(window, "tFoodNum"), "x6-15");
  // The panel's height follows the kind of box: 860 here, 1209 for the pet box and 618 for the
  // free one. The window is closed between requests, so each kind is laid out from a new opening.
  EXPECT_FLOAT_EQ(window.Find("Panel").Size().y, 860);
  shell::Close<core::BoxHelpRequest>();
  Settle();

  core::Open(core::BoxHelpRequest{.type = BoxType::PetBox});
  Settle();
  EXPECT_TRUE(Shows(window, "viewPetBox") && !Shows(window, "viewNormalBox"));
  EXPECT_EQ(TextOf(window, "tFoodNum2"), "x150");
  EXPECT_FLOAT_EQ(window.Find("Panel").Size().y, 1209);
  shell::Close<core::BoxHelpRequest>();
  Settle();

  core::Open(core::BoxHelpRequest{.type = BoxType::FreeBox});
  Settle();
  EXPECT_FLOAT_EQ(window.Find("Panel").Size().y, 618);
}

TEST_F(BoxWindowsTest, CardsOfGrantsFollowOneAnotherAndTheBackKeyWaitsForThem) {
  auto& window = MakeWindow("GetEquipWindow");
  // Three of the same item share one card marked "x3", yet they remain three separate records, as
  // the last line checks.
  EXPECT_EQ(core::GrantEquip(1000, 3, /*atInitialLevel=*/false).size(), 3U);
  core::GrantRandomEquip(core::EquipQuality::Legendary, /*atInitialLevel=*/true);
  Settle();
  EXPECT_EQ(TextOf(window, "tNum"), "x3");
  // The back key must not cut the queue short. The first card leaves by itself within the 3
  // seconds and makes way for the second, which shows no count for a single item.
  shell::BackKey::CloseAllWindows();
  Settle(3);
  ASSERT_TRUE(window.IsActive());  // the second card
  EXPECT_FALSE(Shows(window, "tNum"));
  Settle(3);
  EXPECT_FALSE(window.IsActive());
  EXPECT_EQ(DataMgr::beanEquip().GetEquipsBeanBy(1000).size(), 3U);
}

}  // namespace
}  // namespace ladle::inventory
