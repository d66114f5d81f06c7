/*
 * Pairs rewards, and later their grants, with the slots of a container by position.
 * `ShowSummerRewards` decides which slots are active, and `UpdateSummerRewards` relies on that to
 * pass over the unused ones.
 */
#include "events/summer/summer_slots.h"

#include "events/summer/item_summer_rewards.h"

namespace ladle::events {
namespace {

std::vector<ItemSummerRewards*> Slots(const shell::View& row, std::string_view list) {
  std::vector<ItemSummerRewards*> slots;
  engine::Node& container = row.Find(list);
  for (int i = 0; i < container.ChildCount(); ++i) {
    // Children of another kind are skipped, so an index counts slots, not children.
    if (auto* slot = container.Child(i).Get<ItemSummerRewards>()) slots.push_back(slot);
  }
  return slots;
}

}  // namespace

int ShowSummerRewards(const shell::View& row, std::string_view list,
                      const std::vector<core::RewardSlot>& rewards) {
  const std::vector<ItemSummerRewards*> slots = Slots(row, list);
  int shown = 0;
  for (std::size_t i = 0; i < slots.size(); ++i) {
    const bool isShown = i < rewards.size();
    // With four slots and two rewards, the first two show, the others are hidden and 2 is
    // returned.
    slots[i]->GetNode().SetActive(isShown);
    if (!isShown) continue;
    slots[i]->SetData(rewards[i].type, rewards[i].value);
    ++shown;
  }
  return shown;
}

void UpdateSummerRewards(const shell::View& row, std::string_view list) {
  for (ItemSummerRewards* slot : Slots(row, list)) {
    if (slot->GetNode().IsActive()) slot->UpdateHud();
  }
}

void ShowSummerGrants(const shell::View& row, std::string_view list,
                      const std::vector<core::RewardGrant>& grants) {
  const std::vector<ItemSummerRewards*> slots = Slots(row, list);
  // The shorter list ends the loop, so surplus grants are not shown.
  for (std::size_t i = 0; i < slots.size() && i < grants.size(); ++i) slots[i]->ShowGrant(grants[i]);
}

}  // namespace ladle::events
