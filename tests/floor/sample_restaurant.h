// One small restaurant that has a little of everything, of which each test opens what it needs.
#pragma once

#include <array>
#include <optional>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/records/bean_equip.h"
#include "core/records/bean_vault.h"
#include "core/tables/data_equip.h"
#include "engine/input/input.h"
#include "engine/view/view_state.h"
#include "floor/guests/guest_base.h"
#include "floor/kitchen/machine_ctr.h"
#include "support/log_capture.h"
#include "support/test_floor.h"

namespace ladle::test {

// The first desk of each kind. A table, a queue and a party have two, and the lane has three.
enum Desk {
  // Each value is the groupId of that desk in the map below and its position in the digits that
  // SampleTables turns into the Desk sheet; all three must change together.
  kTable = 0,
  kQueue = 2,
  kLane = 4,
  kBalloon = 7,
  kBus = 8,
  kPortal = 10,
  kOdin = 12,
  kCircle = 13,
  kDesks = 15
};

// These ids are the Group values of the three pets in the Equip sheet of SampleTables.
enum Pet { kTipPet = 2000, kServingPet = 2001, kOrderPet = 2002 };

// A counter with a gap in the middle parts the kitchen, at the top, from the tables.
inline const std::string kSampleMap = R"(
<MapMgr spawnsPos="0.5,-7.5 -9,0" leavesPos="1.5,-7.5 -9,0" playerPos="0 3.5" helperPos="-1 3.5"
        specialWorkerPos="2 3.5" waiterInitPos="-1,0.5 1,0.5 2,0.5 -2,0.5" chefInitPos="-2,4.5 2,4.5"
        randomRegion="-2 0.1 2 0.9" guestSkins="guest_clover_0" spawnCarPos="6 14" leaveCarPos="6 -14" OPTIONS>
  <WalkGrid origin="-5 -8" cell="1" rows="
    .......... .......... .......... .......... .......... ####..#### .......... .......... ..##..##..
    .......... .......... ..##..##.. .......... .......... .........."/>
  <MachineCtr groupId="0" pos="-4 6" rig="machines/juicer" cookType="Waiter">
    <CookTableCtr cookingPos="-4 5.5"/><CookTableCtr pos="1.7 0" cookingPos="-2.3 5.5"/>
  </MachineCtr>
  <MachineCtr groupId="1" pos="0 6" rig="machines/grill" cookType="Chef">
    <CookTableCtr cookingPos="0 5.5"/><CookTableCtr pos="1.7 0" cookingPos="1.7 5.5"/>
  </MachineCtr>
  <MachineCtr groupId="2" pos="4 6" rig="machines/oven" cookType="Chef" isSelfMake="true">
    <CookTableCtr cookingPos="4 5.5"/><CookTableCtr pos="-1.7 0" cookingPos="2.3 5.5"/>
  </MachineCtr>
  <FoodTableCtr pos="-4 1" itemPos="-4 1.8" givePos="-4 2.5" getPos="-4 0.5"/>
  <FoodTableCtr pos="-2 1" itemPos="-2 1.8" givePos="-2 2.5" getPos="-2 0.5"/>
  <FoodTableCtr pos="4 1" itemPos="4 1.8" givePos="4 2.5" getPos="4 0.5"/>
  <SeatGroupCtr name="table" groupId="0" pos="-2 -2">
    <TipCtr itemPos="-2 -1.3"/>
    <SeatCtr groupId="0" seatPos="-3.5 -1.5" servicePos="-3.5 -0.5" itemPos="-2.5 -1.3"/>
    <SeatCtr groupId="1" seatPos="-0.5 -1.5" servicePos="-0.5 -0.5" itemPos="-1.5 -1.3"/>
  </SeatGroupCtr>
  <SeatGroupCtr name="queue" groupId="2" pos="2 -2">
    <SeatCtr groupId="2" seatPos="3.5 -1.5" servicePos="3.5 -0.5" sits="false" backSeatGroupId="3"/>
    <SeatCtr groupId="3" seatPos="3.5 -2.5" servicePos="2.5 -2.5" sits="false"/>
  </SeatGroupCtr>
  <SeatCarCtr groupId="4" orderServicePos="4.5 3.5" servicePos="4.5 -3.5" orderPos="6,3 6,6 6,9" LANE>
    <TipCtr itemPos="5 -3"/>
  </SeatCarCtr>
  <SeatCtr groupId="7" deskType="2" spawnIndex="1" seatPos="-6 0" servicePos="-4.5 -0.5"/>
  <SeatCtr groupId="8" deskType="3" seatPos="-3.5 -4.5" servicePos="-3.5 -3.5"/>
  <SeatCtr groupId="9" deskType="3" seatPos="-0.5 -4.5" servicePos="-0.5 -3.5"/>
  <VehicleCtr groupId="8" spawnCount="2" transStartPos="9 -9" transStandPos="-3 -9" transLeavePos="-9 -9"
              spawnGuestPoint="-3.5 -7.5"/>
  <SeatCtr groupId="10" deskType="3" seatPos="0.5 -4.5" servicePos="0.5 -3.5"/>
  <SeatCtr groupId="11" deskType="3" seatPos="3.5 -4.5" servicePos="3.5 -3.5"/>
  <MatrixCtr groupId="10" spawnCount="2" pos="3 -7" spawnGuestPoints="2.5,-7.5 3.5,-7.5"/>
  <SeatCtr groupId="12" deskType="4" spawnIndex="1" seatPos="-6 -4" servicePos="-4.5 -4.5"/>
  <SeatCtr groupId="13" deskType="3" seatPos="-1.5 -6.5" servicePos="-1.5 -5.5"/>
  <SeatCtr groupId="14" deskType="3" seatPos="1.5 -6.5" servicePos="1.5 -5.5"/>
  <!-- Its third guest has no seat. -->
  <FaZhenCtr groupId="13" spawnCount="3" pos="0 -7" spawnGuestPoints="-0.5,-7.5 0.5,-7.5"/>
  <PlaceGroupCtr name="annex" groupId="0" pos="-4 8.5"><Scenery name="bush" sprite="floor/crate"/></PlaceGroupCtr>
  <LnvestorCtr pos="2 -7.5" enterPos="4.5 -7.5"/>
  <RobotCtr pos="-2 -7"/>
  <PasserbyMgr leftPasserby="-4.5,-7.5 4.5,-7.5" leftCar="-9,-10 9,-10"/>
</MapMgr>)";

// Starts from FixtureTables and sets the sheets that the sample restaurant needs in its own form;
// the others stay as they were. In the text for TableFile the first row names the columns, a slash
// parts the rows and spaces part the cells.
inline TableFiles SampleTables() {
  TableFiles files = FixtureTables();
  std::string food =
      "Group FoodLv UpgradeCost SellCost MachineBonusNum StarLv RewardGems NeedNum LevelProgressMax";
  for (const char* group : {"0", "1", "2"}) {
    // UpgradeCost is taken from the row of the current level: the 5 of level 0 unlocks a machine,
    // the 10 of level 1 lifts it to level 2, and the 20 of level 2 is not charged because MaxLv is
    // 2. A plain level 1 dish sells for 12.5 and is paid as 12.
    food += fmt::format(" / {0} 0 5 0 0 0 0 1 1 / {0} 1 10 12.5 1 0 0 1 1 / {0} 2 20 30 1 1 3 2 1", group);
  }
  files["DataChapter_0_2/Food"] = TableFile(food);
  // UnlockNeed chains the machines: the first needs none (-1), the second needs machine 0 and the
  // third machine 1.
  files["DataChapter_0_2/Machine"] = TableFile(
      "Group MaxLv MakeTime UnlockNeed FoodIconName / 0 2 2 -1 emoji:🍹 / 1 2 2 0 emoji:🍔 / 2 2 4 1 emoji:🍞");
  std::string desks = "Group InitUnlock Type";
  // The digits are in a std::string because a loop over the bare literal would also visit its
  // closing zero character and add a sixteenth row.
  for (int group = 0; const char type : std::string("000011123333433"))
    desks += fmt::format(" / {} 0 {}", group++, type);
  files["DataChapter_0_2/Desk"] = TableFile(desks);

  std::string equips = R"(Group Type Quality SkinName SkillsId
    2000 4 0 puppy 1,0;18,5 / 2001 4 0 fox 1,0;19,150;18,0 / 2002 4 0 owl 1,0;20,1;21,30;22,30 / 0 0 0 cap -)";
  // The type follows from id % 3 and the quality from (id - 1) / 3, so 5 is a whisk of quality 1
  // and 6 a cap of quality 1. All fifteen have the same skills, so a test can choose among them by
  // slot alone.
  for (int id = 1; id <= 15; ++id) {
    const char* skin = std::array{"cap", "apron", "whisk"}[id % 3];
    equips += fmt::format(" / {} {} {} {} 1,0;5,20;4,20;13,20;14,5;17,30", id, id % 3, (id - 1) / 3, skin);
  }
  files["Equip/PetProfit"] = TableFile("lv commonProfit / 0 0 / 1 40");
  files["Worker/Worker"] = TableFile("lv skillsId addWorkerNum / 0 2,10 0 / 1 4,100 1 / 2 5,100 1");
  // Targets of 99 are far beyond what a test does, so progress can be read as a plain count.
  files["Task/DailyTask"] =
      TableFile("Group TaskType TaskValue / 0 -1 5 / 1 1 99 / 2 4 99 / 3 8 99 / 4 12 99 / 5 13 99");
  files["Equip/Equip"] = TableFile(equips);
  return files;
}

// A test writes records and map first and then calls Load or Open; records changed during play may
// need Raise to reach the floor. Both base classes have a Run, and the one in testing::Test is
// private, hence the using declaration for the floor's.
class SampleRestaurant : public testing::Test, public TestFloor {
 protected:
  using TestFloor::Run;

  // The third restaurant is the first to have visitors.
  SampleRestaurant() : TestFloor(SampleTables()) {
    // These two numbers must agree with the names Map_0_2 and DataChapter_0_2 used for the map and
    // the sheets.
    core::DataMgr::LoadEntity(0, 2);
    UseMap();
  }

  void TearDown() override {
    // Checked after every test: a logged error fails it even if its own checks passed, while a
    // warning does so only if it contains "no way".
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
    EXPECT_THAT(log.Warnings(), testing::Each(testing::Not(testing::HasSubstr("no way"))));
  }

  // Fills the two placeholders in kSampleMap: OPTIONS takes further attributes of MapMgr, and LANE
  // those of the car lane, by default three waiting places going up from (6, -6).
  static void UseMap(std::string_view options = "", std::string_view lane = R"(waitPos="6,-6 6,-3 6,0")") {
    PutMap(base::ReplaceAll(base::ReplaceAll(kSampleMap, "OPTIONS", options), "LANE", lane));
  }
  static void PutMap(std::string xml) {
    // A later map replaces an earlier one under the same path, so a test can put its own in place
    // of the constructor's, provided that it does so before loading.
    engine::Assets().Put("packs/installpack/Map_0_2.xml", std::move(xml));
  }

  static void OpenDesks(int first, int count = 1) {
    for (int desk = first; desk < first + count; ++desk) Chapter().SetDeskUnlock(desk);
  }

  static void BuyMachines(int count, int level = 1) {
    // Writes the levels straight into the chapter's records, past UnlockMachine and UpgradeMachine
    // and their conditions. Machines are taken from 0 upwards.
    for (int group = 0; group < count; ++group) Chapter().SetMachineLvUp(group, level);
  }

  // With no pet, it empties the slot.
  static void WearPet(core::EquipSlot slot, std::optional<Pet> pet) {
    core::BeanEquip& equip = core::DataMgr::beanEquip();
    // The worn pet goes first, so that the slot does not end up with two. The notice follows in
    // either case, because an emptied slot is a change too.
    if (const auto worn = slot == core::EquipSlot::First ? equip.GetEquipPet1() : equip.GetEquipPet2())
      equip.RemoveEquip(worn);
    if (pet) equip.AddNewEquip({.id = *pet, .type = core::EquipType::EquipPet, .isEquip = slot});
    Raise(core::ChangeNotifys::PetChange);
  }

  static void Raise(core::ChangeNotifys kind) { core::ChangeNotify::OnDataChangeHandle(kind); }
  static std::string Gold() { return core::DataMgr::PlayerGold().ToDisplayString(); }
  static void SetGold(int gold) { core::DataMgr::SetPlayerGold(core::Long3(gold)); }
  // Find returns a reference, so the node has to exist even when it is expected to be hidden. A
  // hidden parent hides it as well.
  static bool IsShown(std::string_view path) { return Map().Find(path).IsActiveInHierarchy(); }

  // Through the real hit test.
  void Tap(const engine::Node& node) {
    const engine::Vec2 point = engine::ToScreen(node).origin;
    // Press and release both come before the frame, which then handles the whole click before Tap
    // returns.
    engine::Input().PointerDown(point);
    engine::Input().PointerUp(point);
    Runtime().Frame();
  }
  void Tap(std::string_view path) { Tap(Map().Find(path)); }

  LogCapture log;
};

}  // namespace ladle::test
