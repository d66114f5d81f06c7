#include "events/game_event/item_event_task_reward.h"

#include <string_view>

#include "base/format.h"
#include "core/calendar/game_event_mgr.h"
#include "core/codes/box_type.h"
#include "core/settings/game_setting.h"

namespace ladle::events {
namespace {

using core::RewardType;

struct Look {
  std::string icon;
  std::string_view cell;
};

Look LookOf(RewardType type) {
  switch (type) {
    case RewardType::Gold:
      return {"icons/coins", "ui/cell:butter"};
    case RewardType::Gems:
      return {"icons/gems", "ui/cell:berry"};
    case RewardType::SmallBox:
      return {core::Settings().GetBoxIcon(core::BoxType::SmallBox, false), "ui/cell:sky"};
    case RewardType::BigBox:
      return {core::Settings().GetBoxIcon(core::BoxType::BigBox, false), "ui/cell:plum"};
    case RewardType::Boost2X:
    case RewardType::Boost5X:
      return {"icons/bolt", "ui/cell:carrot"};
    case RewardType::RareEquip:
      return {"icons/chest:sky", "ui/cell:sky"};
    case RewardType::EpicEquip:
      return {"icons/chest:plum", "ui/cell:plum"};
    case RewardType::LegendaryEquip:
      return {"icons/chest:carrot", "ui/cell:carrot"};
    case RewardType::FurnitureTicket:
      return {"icons/ticket", "ui/cell:teal"};
    case RewardType::EventBox:
      return {core::Settings().GetEventBoxIcon(core::GameEventMgr::EventIndex(), false), "ui/cell:plum"};
    default:
      return {"icons/gift", "ui/cell:steel"};
  }
}

std::string AmountOf(RewardType type, int value) {
  if (type == RewardType::Boost2X || type == RewardType::Boost5X) return base::Format("{0}m", value);
  if (type == RewardType::Gold) return base::Format("x{0}", value);
  return base::Format("{0:N0}", value);
}

}  // namespace

void ItemEventTaskReward::SetData(core::RewardType type, int value) {
  const Look look = LookOf(type);
  SetSprite("", look.cell);
  SetSprite("iIcon", look.icon);
  SetText("tNum", AmountOf(type, value));
}

}  // namespace ladle::events
