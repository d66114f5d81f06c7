// The parts of the equipment window that pick items: the cell's selection and the merge view's slots.
#include <memory>
#include <string>
#include <vector>

#include "core/notify/change_notify.h"
#include "core/records/bean_equip.h"
#include "core/requests/equip_requests.h"
#include "core/requests/requests.h"
#include "core/tables/data_equip.h"
#include "engine/draw/rig.h"
#include "engine/ui/button.h"
#include "inventory/equipment/equip_item.h"
#include "inventory/equipment/item_pet_merge_ctr.h"
#include "inventory/equipment/view_merge_pet_ctr.h"
#include "inventory/inventory_test.h"
#include "shell/windows/back_key.h"
#include "shell/windows/window.h"

namespace ladle::inventory {
namespace {

using core::DataMgr;
using core::EquipAttr;
using core::EquipType;

class EquipmentTest : public test::InventoryTest {
 protected:
  // Takes the mode as well, because the way a cell reacts to selection depends on the list it is
  // shown in.
  EquipItem& Cell(const EquipAttr& item, EquipShowType mode) {
    auto& cell = *engine::Instantiate("EquipItem", *canvas, true).Get<EquipItem>();
    cell.SetData(std::make_shared<EquipAttr>(item), mode);
    return cell;
  }
  // Adds the item to the player's inventory and returns the stored record, which a test needs
  // later to open or remove that very item.
  static core::EquipItem Own(EquipAttr item) { return DataMgr::beanEquip().AddNewEquip(item); }
};

TEST_F(EquipmentTest, ASelectionIsReportedOnceAndTheBulkFormsReportNothing) {
  EquipItem& cell = Cell({.id = 1}, EquipShowType::FeedList);
  std::vector<bool> reports;
  // Calls back into the cell from inside its own report. The cell must already count as deselected
  // by then, or the two would call each other without end.
  cell.SetSelectionListener([&](EquipItem& picked, bool isSelected) {
    reports.push_back(isSelected);
    // The merge view frees its slot, which deselects the cell again.
    if (!isSelected) picked.UnselectItem();
  });
  cell.SelectItem();
  // Selecting a selected cell is no change, so it adds no second `true` to the reports.
  cell.SelectItem();
  cell.UnselectItem();
  EXPECT_EQ(reports, (std::vector{true, false}));

  // The bulk forms tell by their result whether anything changed: true the first time, false when
  // repeated. The listener stays silent, so the count remains 2.
  EXPECT_TRUE(cell.SelectItemAll());
  EXPECT_FALSE(cell.SelectItemAll());
  EXPECT_TRUE(cell.UnselectItemAll());
  EXPECT_FALSE(cell.UnselectItemAll());
  EXPECT_EQ(reports.size(), 2);

  // A worn item shows as taken and cannot be touched.
  EquipItem& worn = Cell({.id = 1, .isEquip = core::EquipSlot::First}, EquipShowType::FeedList);
  EXPECT_TRUE(worn.GetNode().Find("selectMarkGo").IsActive());
  EXPECT_FALSE(worn.GetNode().Get<engine::Button>()->IsInteractable());
}

TEST_F(EquipmentTest, ABoxOpenedUnderAChosenBaseReleasesEverySlotBeforeTheCellsAreMadeAgain) {
  for (int egg = 0; egg < 3; ++egg) Own({.id = 1000, .type = EquipType::EquipEgg});
  engine::Node& view = engine::Instantiate("MergePetView", *canvas, true);
  auto& merge = *view.Get<ViewMergePetCtr>();
  merge.Show();
  Settle();
  // The first tap picks the base of the merge, the second puts an egg of the same kind into the
  // first fuel slot.
  Tap(view.Find("cell0"));
  Tap(view.Find("cell1"));
  Settle();
  ASSERT_TRUE(view.Find<ItemPetMergeCtr>("mergeCurr").equipAttr());
  ASSERT_TRUE(view.Find<ItemPetMergeCtr>("fuel0").isChecked());

  Own({.id = 1000, .type = EquipType::EquipEgg});
  // This notice makes the view build its cells again. Slots still holding on to the old cells
  // would point at nodes that are going away, so they have to let go first.
  core::ChangeNotify::OnDataChangeHandle(core::ChangeNotifys::OpenBox);
  Settle();
  EXPECT_FALSE(view.Find<ItemPetMergeCtr>("mergeCurr").equipAttr());
  EXPECT_FALSE(view.Find<ItemPetMergeCtr>("fuel0").isChecked());
  EXPECT_TRUE(Shows(view, "viewWaitSelectInfo"));
  // Three eggs and the new one: the list was really rebuilt, not just cleared of its selection.
  EXPECT_EQ(view.Find("scrollRect/content").ChildCount(), 4);
  // With the base released there is nothing to merge, even though four equal eggs are owned.
  EXPECT_FALSE(merge.CheckCanMerge());
}

TEST_F(EquipmentTest, AnEggThatIsNotThePlayersShowsItsHelpButNeitherFeedNorHatch) {
  engine::Node& window = MakeWindow("EquipInfoWindow");
  const core::EquipItem egg =
      Own({.id = 1001, .quality = core::EquipQuality::Rare, .type = EquipType::EquipEgg});
  // Both openings pass the same egg and ask for buttons, so the only thing that differs is whether
  // the inventory still holds it.
  core::Open(core::EquipInfoRequest{.item = egg, .isShowBtn = true});
  Settle();
  EXPECT_TRUE(Shows(window, "btFeedEgg"));
  // Closed before the egg is removed, so the second request fills the window afresh.
  window.Get<shell::Window>()->CloseWindow();
  Settle();

  // Hatched already: the egg has left the inventory, and a cell that still shows it cannot hatch it again.
  DataMgr::beanEquip().RemoveEquip(egg);
  core::Open(core::EquipInfoRequest{.item = egg, .isShowBtn = true});
  Settle();
  EXPECT_TRUE(Shows(window, "viewEggInfo"));
  EXPECT_TRUE(Shows(window, "btEggHelp"));
  // The buttons that would use up the egg go, while its information and help remain.
  EXPECT_FALSE(Shows(window, "btFeedEgg") || Shows(window, "btHatchEgg"));
}

TEST_F(EquipmentTest, APreviewedBlueprintMarksEachPieceThatARealItemAnswers) {
  Own({.id = 201, .quality = core::EquipQuality::Epic});
  Own({.id = 101, .quality = core::EquipQuality::Rare});
  // A blueprint of an item already owned. It must not count as a piece: three things are owned,
  // but only two marks may appear.
  Own({.id = 101, .lv = core::kBlueprintLv, .quality = core::EquipQuality::Rare});
  engine::Node& window = MakeWindow("EquipPreInfoWindow");
  core::Open(core::EquipPreInfoRequest{
      {.id = 302, .lv = core::kBlueprintLv, .quality = core::EquipQuality::Legendary}});
  Settle();
  ASSERT_TRUE(Shows(window, "viewForge"));
  EXPECT_TRUE(Shows(window, "need0/owned") && Shows(window, "need1/owned"));
  // This blueprint needs three pieces, so the fourth place is hidden altogether, while the third
  // is shown unmarked.
  EXPECT_FALSE(Shows(window, "need2/owned") || Shows(window, "need3"));
  EXPECT_EQ(TextOf(window, "tStartLv"), "Level 1");
  EXPECT_EQ(TextOf(window, "tMaxLv"), "Level 50");
}

// A table row previewed, as the sign-in, the reward slots, the store and a blueprint's pieces show one: the
// profit that the item brings at its first level, which its quality sets.
TEST_F(EquipmentTest, ARowsPreviewShowsTheProfitOfItsQualityAtTheFirstLevel) {
  // One window serves all the rows, so each pass also shows that nothing of the previous row stays
  // behind.
  engine::Node& window = MakeWindow("EquipInfoWindow");
  const struct {
    int id;
    const char* profit;
  } rows[] = {{1, "Profit +5%"}, {101, "Profit +15%"}, {201, "Profit +35%"}, {302, "Profit +75%"}};
  for (const auto& row : rows) {
    // Only a table row is passed, with no owned item, so profit and level have to come from the
    // row itself. Level 0 in storage reads "1" here too.
    core::Open(core::EquipInfoRequest{.previewRow = DataMgr::dataEquip().GetEquip(row.id)});
    Settle();
    EXPECT_EQ(TextOf(window, "tInfo0"), row.profit) << row.id;
    EXPECT_EQ(TextOf(window, "tEquipLv"), "1") << row.id;
    window.Get<shell::Window>()->CloseWindow();
    Settle();
  }
}

TEST_F(EquipmentTest, AHatchedPetIsRevealedFromAnEggOfItsQualityWithTheBackKeyHeld) {
  engine::Node& window = MakeWindow("HatchEggWindow");
  const EquipAttr pet{.id = 2004, .quality = core::EquipQuality::Rare, .type = EquipType::EquipPet};
  // The request carries both sides of the hatching: the egg is drawn first and the pet is revealed
  // from it. The window grants nothing that this test looks at.
  core::Open(core::HatchEggRequest{.egg = {.id = 1001, .quality = core::EquipQuality::Rare}, .pet = pet});
  Settle();
  // The egg's look follows its quality; a rare one wears skin "2".
  EXPECT_EQ(window.Find<engine::Rig>("eggRig").Skins(), std::vector<std::string>{"2"});
  // Held from the opening until the window closes by itself, so the reveal cannot be skipped. If
  // the hold outlasted the window, the back key would stay dead elsewhere.
  EXPECT_TRUE(shell::BackKey::cantUseBackspaceClose());
  game.Run(2);
  EXPECT_TRUE(Shows(window, "itemHatchEgg"));
  // Compares the whole item and not just its id, so the cell has to show the very pet that the
  // request carried.
  EXPECT_EQ(*window.Find<EquipItem>("itemHatchEgg").Attr(), pet);
  game.Run(4);
  EXPECT_FALSE(window.IsActive());
  EXPECT_FALSE(shell::BackKey::cantUseBackspaceClose());
}

}  // namespace
}  // namespace ladle::inventory
