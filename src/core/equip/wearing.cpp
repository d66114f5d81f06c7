/*
 * Decides which slot an item gets and which worn item gives way to it. Hands and the pet kind have
 * two slots each, and other types have one. The public functions check the item, change the slots,
 * save, and only then notify. `detail::TakeOff` does the slot change alone and returns what
 * changed, so that a caller can save and announce by itself.
 */
#include "core/equip/wearing.h"

#include "core/data/data_mgr.h"
#include "core/guide/guide_flags.h"
#include "core/notify/change_notify.h"
#include "core/records/bean_player.h"
#include "core/settings/game_setting.h"

namespace ladle::core {

namespace {

// Both slots of a pair, as the panel shows them.
struct Pair {
  EquipItem first;
  EquipItem second;
};

// Any type other than a hand yields the pet slots, so callers check `HasPair` first.
Pair WornPair(EquipType type) {
  const BeanEquip& equip = DataMgr::beanEquip();
  if (type == EquipType::EquipHand) return {equip.GetEquipLeftHand(), equip.GetEquipRightHand()};
  return {equip.GetEquipPet1(), equip.GetEquipPet2()};
}

bool HasPair(EquipType type) { return type == EquipType::EquipHand || IsPetKind(type); }

bool IsSecondUnlocked(EquipType type) {
  return type == EquipType::EquipHand ? Settings().IsHand2Unlock() : Settings().IsPet2Unlock();
}

// A hand counts as outfit too and so raises two notices, while a pet raises just its own.
detail::TakenOff KindOf(EquipType type) {
  return {.outfit = !IsPetKind(type), .hand = type == EquipType::EquipHand, .pet = IsPetKind(type)};
}

// The worn item that a new one of its kind pushes off, if any.
EquipItem Replaced(const EquipAttr& item) {
  if (!HasPair(item.type)) return nullptr;
  const Pair pair = WornPair(item.type);
  if (!IsSecondUnlocked(item.type)) return pair.first;
  if (!pair.first || !pair.second) return nullptr;
  return item.type == EquipType::EquipHand ? pair.first : pair.second;
}

}  // namespace

void detail::TakenOff::Add(const TakenOff& other) {
  outfit |= other.outfit;
  hand |= other.hand;
  pet |= other.pet;
}

void detail::TakenOff::Announce() const {
  if (outfit) ChangeNotify::OnDataChangeHandle(ChangeNotifys::EquipChange);
  if (hand) ChangeNotify::OnDataChangeHandle(ChangeNotifys::EquipHandChange);
  if (pet) ChangeNotify::OnDataChangeHandle(ChangeNotifys::PetChange);
}

detail::TakenOff detail::TakeOff(EquipAttr& item) {
  if (!item.IsWorn()) return {};
  item.isEquip = EquipSlot::None;
  if (HasPair(item.type)) {
    // The pair is read after the item's own slot is cleared. Taking off the first leaves a gap
    // that the second fills; taking off the second leaves the first where it is.
    const Pair pair = WornPair(item.type);
    if (!pair.first && pair.second) pair.second->isEquip = EquipSlot::First;
  }
  return KindOf(item.type);
}

EquipSlot WearSlotFor(const EquipAttr& item) {
  if (!HasPair(item.type) || !IsSecondUnlocked(item.type)) return EquipSlot::First;
  const Pair pair = WornPair(item.type);
  if (pair.first && pair.second)
    return item.type == EquipType::EquipHand ? EquipSlot::First : EquipSlot::Second;
  return pair.first ? EquipSlot::Second : EquipSlot::First;
}

bool WearEquip(const EquipItem& item) {
  BeanEquip& equip = DataMgr::beanEquip();
  // `Holds` comes first because the later tests dereference the item.
  if (!equip.Holds(item) || item->IsWorn() || item->lv < 0 || item->type == EquipType::EquipEgg) return false;

  const EquipSlot slot = WearSlotFor(*item);
  if (HasPair(item->type)) {
    if (const EquipItem replaced = Replaced(*item)) replaced->isEquip = EquipSlot::None;
  } else {
    // A save may hold two of a kind worn; the new one replaces both.
    for (const EquipItem& worn : equip.GetAllEquips()) {
      if (worn->type == item->type) worn->isEquip = EquipSlot::None;
    }
  }
  // Set after the clearing above, since that loop also visits `item` itself and would wipe its new
  // slot.
  item->isEquip = slot;
  // Only step 1 advances to 2, so wearing something at step 0 leaves the tutorial where it is.
  if (!IsPetKind(item->type) && guide::GuideEquip.Get() == 1) guide::GuideEquip.Set(2);
  equip.Save();
  KindOf(item->type).Announce();
  return true;
}

bool TakeOffEquip(const EquipItem& item) {
  BeanEquip& equip = DataMgr::beanEquip();
  if (!equip.Holds(item) || !item->IsWorn()) return false;
  const detail::TakenOff changed = detail::TakeOff(*item);
  equip.Save();
  changed.Announce();
  return true;
}

void ChangeSex() {
  BeanPlayer& player = DataMgr::beanPlayer();
  player.SetPlayerSex(player.PlayerSex() == 0 ? 1 : 0);
  player.Save();
  ChangeNotify::OnDataChangeHandle(ChangeNotifys::ChangeSex);
}

}  // namespace ladle::core
