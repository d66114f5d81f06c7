/*
 * Works out which skins a rig wears from equipment records, with a costume to fill the gaps. The
 * player and the helpers both end in DressPerson, which layers body, clothing, hat and two hand
 * items, while a pet gets a single skin. Player and pet are dressed on creation and again at each
 * change they subscribe to; a helper is dressed when SetSkin is called.
 */
#include "floor/actors/outfits.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/calendar/game_event_mgr.h"
#include "core/guide/guide_flags.h"
#include "core/records/bean_equip.h"
#include "core/records/bean_player.h"
#include "core/staff/bean_helper.h"
#include "core/tables/data_equip.h"
#include "engine/draw/rig.h"

namespace ladle::floor {
namespace {

// What is worn where no item is. An empty name is nothing.
struct Costume {
  std::string_view hat;
  std::string_view clothing;
};

constexpr Costume kEverydayCostume{"", "clothing/moren"};
constexpr Costume kBeginnersCostume{"hat/hat_0_0", "clothing/moren"};
constexpr std::array kEventCostumes = {Costume{"hat/hat_mori", "clothing/mori"},
                                       Costume{"hat/hat_farm", "clothing/farm"},
                                       Costume{"hat/hat_magic", "clothing/magic"}, kEverydayCostume};

struct WornItems {
  const core::EquipAttr* hat = nullptr;
  const core::EquipAttr* clothing = nullptr;
  const core::EquipAttr* leftHand = nullptr;
  const core::EquipAttr* rightHand = nullptr;
};

Costume CostumeOfTheWeek(Costume otherwise) {
  if (!core::GameEventMgr::InEvent.Get()) return otherwise;
  // As an unsigned number a negative index becomes a huge one, so the one comparison below covers
  // both ends. Themes 0 to 3 pick from the list, while 4 or -1 gets the everyday costume.
  const auto theme = static_cast<std::size_t>(core::GameEventMgr::EventIndex());
  return theme < kEventCostumes.size() ? kEventCostumes[theme] : kEverydayCostume;
}

// An empty slot and an item whose id has no row in the table both give `otherwise`, which for the
// hands is an empty name.
std::string SkinOf(const core::EquipAttr* item, std::string_view folder, std::string_view otherwise = {}) {
  const core::GameDatas::Equip* row = item ? DataMgr::dataEquip().GetEquip(item->id) : nullptr;
  return row ? std::string(folder) + row->SkinName : std::string(otherwise);
}

engine::Rig& RigOf(const engine::Component& outfit) { return *outfit.GetNode().GetAll<engine::Rig>().at(0); }

void DressPerson(engine::Rig& rig, int sex, const WornItems& items, Costume costume) {
  std::vector<std::string> skins{sex == 0 ? "nannv/nan" : "nannv/nv",
                                 SkinOf(items.clothing, "clothing/", costume.clothing),
                                 SkinOf(items.hat, "hat/", costume.hat), SkinOf(items.leftHand, "hand/"),
                                 SkinOf(items.rightHand, "hand_r/")};
  // Slots with nothing to show have left empty names, which must not reach the rig as skins.
  std::erase(skins, "");
  rig.SetSkins(std::move(skins));
}

}  // namespace

void PlayerEquipCtr::OnCreate() {
  InitSkinData();
  for (const ChangeNotifys kind : {ChangeNotifys::ChangeSex, ChangeNotifys::EquipChange}) {
    Keep(ChangeNotify::Subscribe(kind, [this] { InitSkinData(); }));
  }
}

void PlayerEquipCtr::InitSkinData() {
  const int sex = DataMgr::beanPlayer().PlayerSex();
  // While this flag is 0 the equipment is not looked at: the empty WornItems sends hat and
  // clothing to the costume and leaves the hands bare.
  if (core::guide::GuideEquip.Get() == 0)
    return DressPerson(RigOf(*this), sex, {}, CostumeOfTheWeek(kBeginnersCostume));

  const core::BeanEquip& worn = DataMgr::beanEquip();
  // The items are only borrowed for this call, as DressPerson copies the skin names out and keeps
  // no pointer.
  DressPerson(RigOf(*this), sex,
              {worn.GetEquipHat().get(), worn.GetEquipClothing().get(), worn.GetEquipLeftHand().get(),
               worn.GetEquipRightHand().get()},
              CostumeOfTheWeek(kEverydayCostume));
}

void HelperEquipCtr::SetSkin(const core::BeanHelper& helper) {
  // The slot is taken by reference because the pointer must lead into `helper` itself; one to a
  // copy would dangle once the lambda returned.
  const auto item = [](const std::optional<core::EquipAttr>& slot) { return slot ? &*slot : nullptr; };
  DressPerson(RigOf(*this), helper.sex,
              {item(helper.hat), item(helper.clothing), item(helper.hand), item(helper.hand2)},
              CostumeOfTheWeek(kEverydayCostume));
}

void PlayerPetCtr::OnCreate() {
  InitSkinData();
  for (const ChangeNotifys kind : {ChangeNotifys::PetChange, ChangeNotifys::PetMerge}) {
    Keep(ChangeNotify::Subscribe(kind, [this] { InitSkinData(); }));
  }
}

void PlayerPetCtr::InitSkinData() {
  const core::BeanEquip& worn = DataMgr::beanEquip();
  // Any index other than 0 reads the second slot. The folder is empty because a pet's skin name is
  // used as the table has it.
  const std::string skin = SkinOf((index_ == 0 ? worn.GetEquipPet1() : worn.GetEquipPet2()).get(), "");
  engine::Rig& rig = RigOf(*this);
  // A name that this rig does not know ends in the default skin.
  rig.SetSkin(rig.HasSkin(skin) ? skin : "default");
}

}  // namespace ladle::floor
