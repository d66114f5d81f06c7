// Putting items and pets on and taking them off, and the avatar that wears them.
#pragma once

#include "core/records/bean_equip.h"

namespace ladle::core {

// The slot that `item` would take: a hat, clothing, ring or necklace replaces its kind's; a hand takes the
// free hand slot and, with both full, replaces the first; a pet takes the free pet slot and, with both
// full, replaces the second. While the second slot is locked, the first is replaced.
EquipSlot WearSlotFor(const EquipAttr& item);

// Puts on one of the player's unworn items, eggs excepted, taking off what it replaces; saves and tells the
// floor (`EquipChange`, also `EquipHandChange` for a hand, or `PetChange`). Wearing is the tutorial's
// second step. False, with nothing changed, where it cannot be worn.
bool WearEquip(const EquipItem& item);

// Takes off one of the player's worn items, egg or pet; a second hand or pet then moves up to the first
// slot. Saves and tells the floor as wearing does.
bool TakeOffEquip(const EquipItem& item);

// Switches the avatar between boy and girl, saves the player and raises `ChangeSex`.
void ChangeSex();

namespace detail {

// What a take-off changes, for rules that take off what they consume before they save.
struct TakenOff {
  bool outfit = false;
  bool hand = false;
  bool pet = false;

  void Add(const TakenOff& other);
  void Announce() const;
};

// Takes it off, moving a second hand or pet up, without saving or telling anyone.
TakenOff TakeOff(EquipAttr& item);

}  // namespace detail

}  // namespace ladle::core
