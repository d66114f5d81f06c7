/*
 * Runs a restaurant with desks, machines, waiters and chefs for an hour of play, on the sample's
 * own map and on one with other cars and windows. Both tests share one setup and run at time
 * scales 1 and 30, which makes four runs.
 */
#include "sample_restaurant.h"
#include "support/floor_soak.h"

namespace ladle::floor {
namespace {

constexpr double kHour = 3600;

// At the time scale that is the parameter.
class Soak : public test::SampleRestaurant, public testing::WithParamInterface<float> {
 protected:
  void PlayFullForAnHour() {
    OpenDesks(0, test::kDesks);
    BuyMachines(3, 2);
    Chapter().SetWaiterNum(4);
    Chapter().SetChefNum(2);
    DataMgr::beanEquip().AddNewEquip(
        {.id = 2, .type = core::EquipType::EquipHand, .isEquip = core::EquipSlot::First});
    DataMgr::beanVault().SetVaultSkillLvToMax(core::VaultGroup::TipChance);
    // Opening comes last, so the first customers already meet the whole staff and stock.
    Open();
    test::FloorSoak(*this, 0).Run(kHour, GetParam());
  }
};

TEST_P(Soak, AnHour) { PlayFullForAnHour(); }

TEST_P(Soak, AnHourWithJeepsEventCarsAndOneWindow) {
  UseMap(R"(balloon="jeep" car="event")", R"(isOrderInGet="true" waitPos="6,3 6,6 6,9")");
  PlayFullForAnHour();
}

INSTANTIATE_TEST_SUITE_P(AtNormalAndTopSpeed, Soak, testing::Values(1.0f, 30.0f));

}  // namespace
}  // namespace ladle::floor
