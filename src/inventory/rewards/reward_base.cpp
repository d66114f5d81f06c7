/*
 * Shows one reward slot, grants it and plays the effects of the grant. SetData is the entry: it
 * fills the slot, chooses between the general picture and the equipment card, then sets the count
 * and the buttons. GetReward passes the slot to the core's grant rule and hands the result to
 * ShowGrant, which only plays effects. Equipment and egg codes are treated as unbroken ranges, so
 * the helpers depend on the order of the enum.
 */
#include "inventory/rewards/reward_base.h"

#include <algorithm>

#include "base/format.h"
#include "base/log.h"
#include "core/calendar/game_event_mgr.h"
#include "core/codes/event_boxes.h"
#include "core/data/data_mgr.h"
#include "core/numbers/device_format.h"
#include "core/requests/box_requests.h"
#include "core/requests/equip_requests.h"
#include "core/requests/requests.h"
#include "core/settings/game_setting.h"
#include "core/tables/data_equip.h"
#include "engine/draw/image.h"
#include "floor/map/map_mgr.h"
#include "floor/rules/prices.h"
#include "shell/audio/audio_mgr.h"
#include "shell/feedback/ui_fly_mgr.h"
#include "shell/texts/my_text.h"
#include "shell/widgets/ui_utils.h"

namespace ladle::inventory {
namespace {

using core::RewardType;
using shell::ResType;
using shell::UIFlyMgr;

// A code inserted between these two ends would count as random equipment as well, and would shift
// the qualities worked out below.
bool IsRandomEquip(RewardType type) {
  return type >= RewardType::RareEquip && type <= RewardType::LegendaryEquip;
}
bool IsEgg(RewardType type) { return type >= RewardType::CommonEgg && type <= RewardType::UltimateEgg; }

// Call this only when IsRandomEquip holds. RareEquip gives quality 1, the code after it 2, and so
// on.
core::EquipQuality RandomEquipQuality(RewardType type) {
  return static_cast<core::EquipQuality>(static_cast<int>(type) - static_cast<int>(RewardType::RareEquip) +
                                         1);
}

// Call this only when IsEgg holds. Unlike equipment, eggs count from 0: CommonEgg gives quality 0
// and the next code 1.
core::EquipQuality EggQuality(RewardType type) {
  return static_cast<core::EquipQuality>(static_cast<int>(type) - static_cast<int>(RewardType::CommonEgg));
}

// The picture of each code but that of a given item, which shows the item's own.
std::string IconOf(RewardType type) {
  const core::GameSetting& settings = core::Settings();
  switch (type) {
    case RewardType::Gold:
    case RewardType::ProfitMultiplier:
      return "icons/coins";
    case RewardType::Gems:
      return "icons/gems";
    case RewardType::FreeBox:
      return settings.GetBoxIcon(core::BoxType::FreeBox, true);
    case RewardType::SmallBox:
      return settings.GetBoxIcon(core::BoxType::SmallBox, true);
    case RewardType::BigBox:
      return settings.GetBoxIcon(core::BoxType::BigBox, true);
    case RewardType::GuildBox:
      return settings.GetBoxIcon(core::BoxType::GuildBox, true);
    case RewardType::EventBox:
      // The picture follows the event running at the time of SetData; UpdateHud does not refresh
      // it.
      return settings.GetEventBoxIcon(core::GameEventMgr::EventIndex(), true);
    case RewardType::Boost2X:
      return "icons/bolt";
    case RewardType::Boost5X:
      return "emoji:🚀";
    case RewardType::FurnitureTicket:
      return "icons/ticket";
    case RewardType::PetFood:
      return "emoji:🦴";
    case RewardType::Oxygen:
      return "emoji:🤿";
    case RewardType::SummerPassExp:
      return "emoji:🐚";
    case RewardType::NormalBait:
      return "emoji:🪱";
    case RewardType::PremiumBait:
      return "emoji:🦐";
    default:
      if (IsRandomEquip(type)) return "icons/gift";
      if (IsEgg(type)) return "icons/egg";
      return "";
  }
}

std::string CellOf(RewardType type) {
  if (IsRandomEquip(type)) return core::Settings().GetEquipQualitySprites(RandomEquipQuality(type)).equipBg;
  if (IsEgg(type)) return core::Settings().GetEquipQualitySprites(EggQuality(type)).equipBg;
  return "ui/cell:butter";
}

// A boost of 30 reads "30m", a multiplier of 2 reads "2x" and 50 gems read "x50". Gold is left
// empty because UpdateHud writes its amount, and a given item because its value is an id, not a
// count.
std::string CountText(RewardType type, double value) {
  switch (type) {
    case RewardType::Boost2X:
    case RewardType::Boost5X:
      return core::InDeviceFormat(base::Format("{0}m", value));
    case RewardType::ProfitMultiplier:
      return core::InDeviceFormat(base::Format("{0}x", value));
    case RewardType::Gold:
    case RewardType::GivenEquip:
      return "";
    default:
      return IsRandomEquip(type) ? "" : core::InDeviceFormat(base::Format("x{0}", value));
  }
}

// Whatever is not small, big or guild counts as the event box, so pass only those four codes, as
// ShowGrant does.
ResType BoxFlightOf(RewardType type) {
  if (type == RewardType::SmallBox) return ResType::SmallBox;
  if (type == RewardType::BigBox) return ResType::BigBox;
  return type == RewardType::GuildBox ? ResType::ClubBox : ResType::EventBox;
}

// The box whose odds a help button shows: -1 is the running event's.
int HelpBoxOf(RewardType type) {
  switch (type) {
    case RewardType::FreeBox:
      return static_cast<int>(core::BoxType::FreeBox);
    case RewardType::SmallBox:
      return static_cast<int>(core::BoxType::SmallBox);
    case RewardType::BigBox:
      return static_cast<int>(core::BoxType::BigBox);
    case RewardType::GuildBox:
      return static_cast<int>(core::BoxType::GuildBox);
    case RewardType::EventBox:
      return -1;
    default:
      // 0 means that there is no help to show. The scheme therefore needs the box types above to
      // have values other than 0 and -1.
      return 0;
  }
}

}  // namespace

void RewardBase::Load(const engine::Attributes& attributes) {
  slot_.isAutoOpenBox = attributes.Bool("autoOpenBox", true);
}

void RewardBase::Bind() {
  OnClick("btShowEquip", &RewardBase::Click_ShowEquip);
  OnClick("btPreInfo", &RewardBase::Click_ShowEquipPreInfo);
  OnClick("btHelp", &RewardBase::Click_Help);
  OnClick("btPetEgg", &RewardBase::Click_PetEgg);
  ShowButtons();
}

// The chapter is tested first, so the map and the prices are not consulted without one; the result
// is then a default Long3.
core::Long3 RewardBase::InvestorProfit() {
  return core::DataMgr::HasChapter() ? floor::GetInvestorProfit(floor::MapMgr::ActivePetBonus())
                                     : core::Long3{};
}

void RewardBase::SetData(RewardType type, double value) {
  slot_.type = type;
  slot_.value = value;
  const bool known = core::IsRewardCode(type);
  const bool isEquip = type == RewardType::GivenEquip;
  SetShown("goReward", known && !isEquip);
  SetShown("goEquip", false);
  // A reused slot must forget its old item before ShowEquip runs. If the table lacks the new id,
  // ShowEquip returns early, the card stays hidden and -1 keeps btShowEquip hidden too.
  equipId_ = -1;
  if (known && !isEquip) {
    SetSprite("goReward", CellOf(type));
    SetSprite("goReward/iIcon", IconOf(type));
    SetText("goReward/tValue", CountText(type, value));
  }
  // For a given item the value carries the equipment id, which RewardCount turns into an int.
  if (isEquip) ShowEquip(core::RewardCount(value));
  // The order matters: UpdateHud overwrites the empty gold text set above, and ShowButtons reads
  // the equipId_ that ShowEquip may have set.
  UpdateHud();
  ShowButtons();
}

void RewardBase::ShowEquip(int equipId) {
  const core::GameDatas::Equip* row = core::DataMgr::dataEquip().GetEquip(equipId);
  if (!row) {
    // Nothing to show for an item that the table lacks; its grant gives nothing either.
    base::LogWarning("Reward names equipment {}, which does not exist", equipId);
    return;
  }
  equipId_ = equipId;
  const core::EquipQualitySprites& look = core::Settings().GetEquipQualitySprites(row->Quality);
  SetShown("goEquip", true);
  SetSprite("goEquip/iEquipBack", look.equipBg);
  SetSprite("goEquip/iEquipIcon", core::Settings().GetEquipIcon(row->IconName));
  SetSprite("goEquip/iLvBack", look.equipTopLeftBg);
  SetSprite("goEquip/iQualityBack", look.equipTitleBg);
  const std::string key = look.qualityKey;
  Find<shell::MyText>("goEquip/tQuality").SetKey(key);
}

void RewardBase::UpdateHud() {
  if (slot_.type != RewardType::Gold) return;
  SetText("goReward/tValue", "x" + core::RewardGold(InvestorProfit(), slot_.value).ToDisplayString());
}

core::RewardGrant RewardBase::GetReward() {
  // The profit is worked out anew at the moment of the grant, so a gold amount can differ from the
  // text if that was drawn earlier.
  const core::RewardGrant grant = core::GrantReward(slot_, InvestorProfit());
  ShowGrant(grant);
  return grant;
}

// Public so that an owner that makes the grant by its own rule can still play the effects. It
// reads type and value from the slot, so the slot must still hold the reward that was granted.
void RewardBase::ShowGrant(const core::RewardGrant& grant) const {
  if (!grant.granted) return;
  const engine::Vec2 origin = shell::Utils::ScreenCenterOf(GetNode());
  const int count = core::RewardCount(slot_.value);
  const auto sound = [](shell::SoundName name) { shell::AudioMgr::PlaySound(name); };
  switch (slot_.type) {
    case RewardType::Gold:
      UIFlyMgr::CreatFlyRes(ResType::Gold, origin);
      sound(shell::SoundName::GetGems);
      break;
    case RewardType::Gems:
      // A count below 1 still sends one icon, since the grant did succeed.
      UIFlyMgr::CreatFlyRes(ResType::Gem, origin, std::max(count, 1));
      sound(shell::SoundName::GetGems);
      break;
    case RewardType::SmallBox:
    case RewardType::BigBox:
    case RewardType::GuildBox:
    case RewardType::EventBox:
      // A box that did not open flies to the box button, where it waits.
      if (!grant.boxOpened) UIFlyMgr::CreatFlyBoxIcon(BoxFlightOf(slot_.type), GetNode());
      break;
    case RewardType::Boost2X:
    case RewardType::Boost5X:
      UIFlyMgr::CreatFlyPurBoostIcon(slot_.type == RewardType::Boost2X ? ResType::Pur2X : ResType::Pur5X,
                                     GetNode());
      sound(shell::SoundName::GetGems);
      break;
    // Tickets and pet food fly in a burst of fixed size whatever the amount; oxygen, pass points
    // and bait pass their count on.
    case RewardType::FurnitureTicket:
      UIFlyMgr::CreatFlyFurnitureTicket(origin, /*isRes=*/false, UIFlyMgr::kBurstCount);
      sound(shell::SoundName::GetGems);
      break;
    case RewardType::PetFood:
      UIFlyMgr::CreatFlyPetFood(origin, UIFlyMgr::kBurstCount);
      sound(shell::SoundName::GetGems);
      break;
    case RewardType::Oxygen:
      UIFlyMgr::CreateSummerFly(ResType::Oxygen, origin, count);
      sound(shell::SoundName::GetGems);
      break;
    case RewardType::SummerPassExp:
      UIFlyMgr::CreateSummerFly(ResType::SummerPassExp, origin, count);
      sound(shell::SoundName::GetGems);
      break;
    case RewardType::NormalBait:
    case RewardType::PremiumBait:
      UIFlyMgr::CreateSummerFly(
          slot_.type == RewardType::NormalBait ? ResType::BaitNormal : ResType::BaitPremium, origin, count);
      sound(shell::SoundName::GetGems);
      break;
    // Free boxes, profit multipliers, equipment and eggs have no effect of their own here.
    default:
      break;
  }
}

// Each button shows only where it has something to say.
void RewardBase::ShowButtons() {
  // Id 0 counts as an item; only the -1 set by SetData means none.
  SetShown("btShowEquip", equipId_ >= 0);
  SetShown("btPreInfo", IsRandomEquip(slot_.type));
  SetShown("btHelp", HelpBoxOf(slot_.type) != 0);
  SetShown("btPetEgg", IsEgg(slot_.type));
}

void RewardBase::Click_ShowEquip() {
  // The row is looked up again by id, so no table pointer is kept between clicks.
  const core::GameDatas::Equip* row = core::DataMgr::dataEquip().GetEquip(equipId_);
  if (!row) return;
  // The request's id is the row's Group, not equipId_, which names a single row of the table.
  const core::EquipAttr shown{.id = row->Group, .quality = row->Quality, .type = row->Type};
  core::Open(core::EquipInfoRequest{.item = std::make_shared<core::EquipAttr>(shown), .previewRow = row});
}

void RewardBase::Click_ShowEquipPreInfo() {
  if (IsRandomEquip(slot_.type))
    core::Open(core::EquipListInfoRequest{.quality = RandomEquipQuality(slot_.type)});
}

// Free boxes have a request of their own. An event box is resolved to the event running at the
// click, and if that has no box, nothing opens.
void RewardBase::Click_Help() {
  const int box = HelpBoxOf(slot_.type);
  if (box == static_cast<int>(core::BoxType::FreeBox)) {
    core::Open(core::FreeBoxHelpRequest{});
  } else if (box == -1) {
    if (const auto event = core::BoxOfEvent(core::GameEventMgr::EventIndex()))
      core::Open(core::BoxHelpRequest{*event});
  } else if (box != 0) {
    core::Open(core::BoxHelpRequest{static_cast<core::BoxType>(box)});
  }
}

void RewardBase::Click_PetEgg() {
  if (IsEgg(slot_.type)) core::Open(core::EggHelpRequest{.quality = EggQuality(slot_.type)});
}

}  // namespace ladle::inventory
