/*
 * Lists what can be bought now, machine levels and upgrade tasks together, sorted by price whether
 * or not the player can pay.
 */
#include "playtest/autoplay/shopping.h"

#include <algorithm>

#include "core/data/data_mgr.h"
#include "core/records/bean_chapter.h"
#include "floor/rules/machine_rules.h"
#include "progression/upgrades/upgrade_tasks.h"

namespace ladle::playtest {

std::vector<Offer> Offers() {
  const core::BeanChapter& chapter = core::DataMgr::beanChapter();
  std::vector<Offer> offers;
  for (const core::MachineAttr& machine : chapter.GetAllMachines()) {
    const int group = machine.groupId;
    // A machine at level 0 is still locked and has its own rule; an owned one is for sale until
    // its highest level.
    const bool isForSale = machine.lv == 0 ? floor::IsMachineOnOffer(group) : !chapter.IsMachineMaxLv(group);
    if (isForSale) offers.push_back({Offer::Kind::MachineLevel, group, floor::GetUpgradeCost(group)});
  }
  for (const int group : progression::OfferedUpgradeTasks()) {
    offers.push_back({Offer::Kind::UpgradeTask, group, progression::UpgradeTaskPrice(group)});
  }
  // Stable, so at equal prices machines stay ahead of tasks.
  std::ranges::stable_sort(offers, std::less(), &Offer::price);
  return offers;
}

}  // namespace ladle::playtest
