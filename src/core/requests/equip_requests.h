// Requests for the windows of single items: their cards, their details and the eggs.
#pragma once

#include <optional>

#include "core/codes/equip_codes.h"
#include "core/records/bean_equip.h"
#include "core/records/equip_attr.h"

namespace ladle::core {

namespace GameDatas {
struct Equip;
}

// Plays the card of items that a rule has already credited and stored; it grants nothing. Cards
// follow one another. A `count` shows as "x{count}", "x1" too. With `item`, the card shows that item's
// own quality and level and fades where it stands; without, it shows the row's look, a blueprint's
// included, and flies to the equipment button.
struct GetEquipRequest {
  int equipId = 0;
  std::optional<int> count;
  std::optional<EquipAttr> item;
};

// The card of a wearable that a task's claim has granted and stored, which the task window plays.
struct ShowGetEquipRequest {
  int equipId = 0;
  int count = 1;
  std::optional<EquipAttr> item;
};

// The details of an item: the player's own (`isShowBtn` lets them act on it), or a row of the table
// to preview, which shows no buttons.
struct EquipInfoRequest {
  EquipItem item;
  const GameDatas::Equip* previewRow = nullptr;
  bool isShowBtn = false;
};

// The details of an item that the player may not own, usually made fresh from a row.
struct EquipPreInfoRequest {
  EquipAttr item;
};

// Every item that a quality can bring: wearables, or with `jewellery` the rings or the necklaces.
struct EquipListInfoRequest {
  EquipQuality quality{};
  std::optional<EquipType> jewellery;
};

// The pets that an egg of a quality can hatch into.
struct EggHelpRequest {
  EquipQuality quality{};
};

// Reveals the pet hatched from an egg: the sender has already consumed the egg and stored the pet.
struct HatchEggRequest {
  EquipAttr egg;
  EquipAttr pet;
};

}  // namespace ladle::core
