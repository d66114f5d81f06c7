#include "sample_restaurant.h"
#include "support/floor_soak.h"

namespace ladle::floor {
namespace {

class Soak : public test::SampleRestaurant {
 protected:
  void PlayFull(double gameSeconds, float timeScale) {
    OpenDesks(0, test::kDesks);
    BuyMachines(3, 2);
    Chapter().SetWaiterNum(4);
    Chapter().SetChefNum(2);
    DataMgr::beanEquip().AddNewEquip(
        {.id = 2, .type = core::EquipType::EquipHand, .isEquip = core::EquipSlot::First});
    DataMgr::beanVault().SetVaultSkillLvToMax(core::VaultGroup::TipChance);
    Open();
    test::FloorSoak(*this, 0).Run(gameSeconds, timeScale);
  }
};

TEST_F(Soak, AnHourAtTopSpeed) { PlayFull(3600, 30); }

TEST_F(Soak, TenMinutesWithJeepsEventCarsAndOneWindow) {
  UseMap(R"(balloon="jeep" car="event")", R"(isOrderInGet="true" waitPos="6,3 6,6 6,9")");
  PlayFull(600, 1);
}

}  // namespace
}  // namespace ladle::floor
