/*
 * Checks one inventory cell by itself: what it shows for a given item, and where it sorts among
 * other cells. `Cell` builds a real cell from its template and gives it a copy of the item in the
 * opened-boxes mode, so the differences between cells come from the item's fields alone.
 */
#include "inventory/equipment/equip_item.h"

#include <memory>

#include "engine/draw/image.h"
#include "inventory/inventory_test.h"

namespace ladle::inventory {
namespace {

using core::EquipAttr;
using core::EquipQuality;

class EquipItemTest : public test::InventoryTest {
 protected:
  // The node hangs under `canvas`, so the returned reference is good only while it stays there.
  // Several cells can exist side by side, which the sorting test needs.
  EquipItem& Cell(const EquipAttr& item) {
    auto& cell = *engine::Instantiate("EquipItem", *canvas, true).Get<EquipItem>();
    cell.SetData(std::make_shared<EquipAttr>(item), EquipShowType::OpenedBoxes);
    return cell;
  }
  static bool Shows(const EquipItem& cell, std::string_view name) {
    return cell.GetNode().Find(name).IsActive();
  }
};

TEST_F(EquipItemTest, AWonBlueprintShowsItsLookAndALegendaryNameIsSmaller) {
  // Level -1 marks a blueprint: its icon is grey and the level badge is hidden.
  const EquipItem& blueprint = Cell({.id = 300, .lv = -1, .quality = EquipQuality::Legendary});
  EXPECT_TRUE(Shows(blueprint, "bluePointGo") && Shows(blueprint, "tBlueprintQuality"));
  EXPECT_FALSE(Shows(blueprint, "goEquipQualityTxtBg") || Shows(blueprint, "QualityLv"));
  EXPECT_FALSE(Shows(blueprint, "selectMarkGo") || Shows(blueprint, "forgeGo") ||
               Shows(blueprint, "goRedDot"));
  EXPECT_TRUE(blueprint.GetNode().Find<engine::Image>("iEquipIcon").IsGrey());
  EXPECT_FLOAT_EQ(blueprint.GetNode().Find<engine::Label>("tEquipQualityTxt").FontSize(), 26);

  const EquipItem& hat = Cell({.id = 100, .lv = 4, .quality = EquipQuality::Rare, .isShowRedDot = 1});
  EXPECT_TRUE(Shows(hat, "QualityLv") && Shows(hat, "goEquipQualityTxtBg"));
  // Levels are stored from 0 and shown from 1, so 4 reads "5".
  EXPECT_EQ(hat.GetNode().Find<engine::Label>("tEquipLevel").Text(), "5");
  EXPECT_FALSE(Shows(hat, "goRedDot"));  // only the equipment panel shows what is new
  EXPECT_FLOAT_EQ(hat.GetNode().Find<engine::Label>("tEquipQualityTxt").FontSize(), 30);
}

TEST_F(EquipItemTest, CellsSortWornFirstThenByQualityLevelIdAndNewness) {
  // Common quality and the highest id, yet it sorts first: being worn outranks the rest.
  const EquipItem& worn = Cell({.id = 9, .quality = EquipQuality::Common, .isEquip = core::EquipSlot::First});
  const EquipItem& levelled = Cell({.id = 5, .lv = 3, .quality = EquipQuality::Epic});
  const EquipItem& fresh = Cell({.id = 5, .lv = 0, .quality = EquipQuality::Epic, .isShowRedDot = 1});
  const EquipItem& plain = Cell({.id = 5, .lv = 0, .quality = EquipQuality::Epic});
  // Its id 4 is lower than the others' 5, but level is compared before id, so -1 puts it last.
  const EquipItem& blueprint = Cell({.id = 4, .lv = -1, .quality = EquipQuality::Epic});
  EXPECT_LT(worn.CompareTo(&levelled), 0);
  EXPECT_LT(levelled.CompareTo(&fresh), 0);
  EXPECT_LT(fresh.CompareTo(&plain), 0);
  EXPECT_LT(plain.CompareTo(&blueprint), 0);
  // Swapping the two sides has to flip the sign, and a cell compared with itself has to give 0, or
  // a sort could not rely on the order. A null cell goes after a real one.
  EXPECT_GT(blueprint.CompareTo(&worn), 0);
  EXPECT_LT(plain.CompareTo(nullptr), 0);
  EXPECT_EQ(plain.CompareTo(&plain), 0);
}

}  // namespace
}  // namespace ladle::inventory
