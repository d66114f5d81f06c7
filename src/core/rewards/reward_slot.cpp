/*
 * Turns a reward code and value into a change of the player's data. GrantReward makes the value a
 * whole count, switches on the code, credits the item and saves the player record at the end. Box
 * codes go through AddBoxes or, for the running event, GrantEventBoxes; both store the boxes first
 * and then may open one from that stock. Other claim code also calls AddBoxes directly, and must
 * then save the player record itself.
 */
#include "core/rewards/reward_slot.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/log.h"
#include "core/boxes/box_opening.h"
#include "core/boxes/equip_grants.h"
#include "core/calendar/game_event_mgr.h"
#include "core/codes/event_boxes.h"
#include "core/data/data_mgr.h"
#include "core/guide/guide_flags.h"
#include "core/notify/change_notify.h"
#include "core/records/bean_player.h"
#include "core/summer/bean_summer_pass_mgr.h"
#include "core/summer/summer_event_mgr.h"

namespace ladle::core {
namespace {

constexpr int kGoldWhenNothing = 135;
// An egg's row is this number plus the distance of its code from CommonEgg, so the egg codes must
// keep the order of the egg rows.
constexpr int kFirstEggRow = 1000;

// The tutorial's step once a box has been awarded, and once one has been opened.
constexpr int kGuideAwaitsBox = 0;
constexpr int kGuideBoxOpened = 1;

// The running event's boxes leave the tutorial alone.
bool GrantEventBoxes(int count, bool isAutoOpenBox) {
  const int event = GameEventMgr::EventIndex();
  GameEventMgr::AddBox(event, count);
  // An event without a box type of its own still has its boxes added, but none is opened.
  const std::optional<BoxType> box = BoxOfEvent(event);
  return box && isAutoOpenBox && count > 0 && OpenBox(*box, BoxFrom::Stock);
}

}  // namespace

// With a count of 3 and isOpenOne set, three boxes are stored and one is then opened from the
// stock. If no box can be opened now, all three stay stored and the result is false.
bool AddBoxes(BoxType box, int count, bool isOpenOne) {
  DataMgr::SetBoxNum(box, DataMgr::BoxNum(box) + count);
  if (!isOpenOne || count <= 0 || !CanOpenBox(box)) return false;
  // The tutorial moves on from the waiting step alone; a later step is not set back.
  if (guide::GuideOpenBox.Get() == kGuideAwaitsBox) guide::GuideOpenBox.Set(kGuideBoxOpened);
  return OpenBox(box, BoxFrom::Stock);
}

bool IsRewardCode(RewardType type) {
  const int code = static_cast<int>(type);
  return code >= 0 && code < kRewardCodeCount;
}

// Drops the fraction toward zero, so 2.9 gives 2 and -2.9 gives -2. NaN and infinities give 0, and
// 3e9 is held at 2147483647, since casting a double outside the range of int is undefined.
int RewardCount(double value) {
  if (!std::isfinite(value)) return 0;
  constexpr double kLargest = std::numeric_limits<int>::max();
  return static_cast<int>(std::clamp(std::trunc(value), -kLargest, kLargest));
}

Long3 RewardGold(const Long3& investorProfit, double value) {
  const Long3 amount = investorProfit * value;
  // Zero arises from a zero profit as well as from a zero value, and both pay the fallback.
  return amount.IsZero() ? Long3::Raw(kGoldWhenNothing, 0) : amount;
}

RewardGrant GrantReward(const RewardSlot& slot, const Long3& investorProfit) {
  using enum RewardType;
  // Starts as granted; the cases that can fail overwrite it.
  RewardGrant grant{.granted = true};
  const int count = RewardCount(slot.value);
  BeanPlayer& player = DataMgr::beanPlayer();
  switch (slot.type) {
    case Gold:
      // Gold takes the unrounded value, so 0.5 pays half the profit, where count would be 0. The
      // amount is returned for display even if there is no chapter to credit.
      grant.gold = RewardGold(investorProfit, slot.value);
      if (DataMgr::HasChapter()) DataMgr::GrantPlayerGold(grant.gold);
      break;
    case Gems:
      DataMgr::SetPlayerGems(DataMgr::PlayerGems() + count);
      // Sent after the new total is set, so that listeners read the current number.
      ChangeNotify::OnDataChangeHandle(ChangeNotifys::GemChange);
      break;
    case FreeBox:
      player.AddFreeBoxExp(/*isAds=*/false);
      player.Save();
      // Opened directly and not from stock, so neither the value nor isAutoOpenBox matters for
      // this code.
      grant.boxOpened = OpenBox(BoxType::FreeBox, BoxFrom::AtOnce);
      break;
    case SmallBox:
      grant.boxOpened = AddBoxes(BoxType::SmallBox, count, slot.isAutoOpenBox);
      break;
    case BigBox:
      grant.boxOpened = AddBoxes(BoxType::BigBox, count, slot.isAutoOpenBox);
      break;
    case GuildBox:
      grant.boxOpened = AddBoxes(BoxType::GuildBox, count, slot.isAutoOpenBox);
      break;
    case EventBox:
      grant.boxOpened = GrantEventBoxes(count, slot.isAutoOpenBox);
      break;
    case Boost2X:
      player.SetPur2XBoostTime(count);
      break;
    case Boost5X:
      player.SetPur5XBoostTime(count);
      break;
    case RareEquip:
      grant.granted = GrantRandomEquip(EquipQuality::Rare, /*atInitialLevel=*/false) != nullptr;
      break;
    case EpicEquip:
      grant.granted = GrantRandomEquip(EquipQuality::Epic, /*atInitialLevel=*/false) != nullptr;
      break;
    case LegendaryEquip:
      grant.granted = GrantRandomEquip(EquipQuality::Legendary, /*atInitialLevel=*/true) != nullptr;
      break;
    case GivenEquip:
      // Here the value is the equipment id, not an amount; one piece is granted.
      grant.granted = !GrantEquip(count, 1, /*atInitialLevel=*/false).empty();
      break;
    case FurnitureTicket:
      DataMgr::SetPlayerFurnitureTicket(DataMgr::PlayerFurnitureTicket() + count);
      ChangeNotify::OnDataChangeHandle(ChangeNotifys::FurTicketChange);
      break;
    case ProfitMultiplier:
      // A known code that credits nothing here, kept apart from the default so that it logs no
      // warning.
      grant.granted = false;
      break;
    case PetFood:
      DataMgr::SetPlayerPetFoods(DataMgr::PlayerPetFoods() + count);
      break;
    case CommonEgg:
    case RareEgg:
    case EpicEgg:
    case LegendaryEgg:
    case UltimateEgg:
      grant.granted =
          !GrantEggs(kFirstEggRow + static_cast<int>(slot.type) - static_cast<int>(CommonEgg), count).empty();
      break;
    case Oxygen:
      SummerEventMgr::AddSummerItemNum(SummerItem::Oxygen, count);
      break;
    case SummerPassExp:
      BeanSummerPassMgr::AddSummerPassExp(count);
      ChangeNotify::OnDataChangeHandle(ChangeNotifys::ChangeSummerPassExp);
      break;
    case NormalBait:
      SummerEventMgr::AddSummerItemNum(SummerItem::NormalBait, count);
      break;
    case PremiumBait:
      SummerEventMgr::AddSummerItemNum(SummerItem::PremiumBait, count);
      break;
    default:
      base::LogWarning("Reward code {} grants nothing", static_cast<int>(slot.type));
      grant.granted = false;
  }
  // Reached from every case, so setters above need no save of their own.
  player.Save();
  return grant;
}

}  // namespace ladle::core
