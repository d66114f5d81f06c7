/*
 * Fills one row from a week's medal record and redraws it from the stored list. SetData keeps only
 * the record's eventIndex, sets the name and crest, then calls UpdateHud, which looks that week up
 * again and settles the rank, the difficulty and whether the row shows at all.
 */
#include "progression/merchant/item_badges_ctr.h"

#include "core/calendar/game_event_mgr.h"
#include "core/data/data_mgr.h"
#include "core/tables/data_city.h"
#include "core/utils/find_first.h"
#include "shell/texts/my_text.h"
#include "shell/texts/text.h"

namespace ladle::progression {
namespace {

constexpr int kRanks = 4;
constexpr int kDifficulties = 4;
constexpr const char* kEventCrests[] = {"doors/crest_mori", "doors/crest_farm", "doors/crest_magic",
                                        "doors/crest_fleurine"};

const char* RankKey(core::Medal rank) {
  switch (rank) {
    case core::Medal::Bronze:
      return "k_bronze";
    case core::Medal::Silver:
      return "k_silver";
    case core::Medal::Gold:
      return "k_gold";
    default:
      return "";
  }
}

}  // namespace

void ItemBadgesCtr::SetData(const core::BeanEventBadges& record) {
  week_ = record.eventIndex;
  const core::GameDatas::GameEvent* event = core::GameEventMgr::GetGameEventData(record.eventId);
  const int cityId = event ? event->cityId : 0;
  Find<shell::MyText>("tEventName").SetT([cityId](shell::MyText& text) {
    text.SetText(core::DataMgr::dataCity().GetCityName(cityId));
  });
  // Must come before UpdateHud, which can hide the row again but does not switch it on for a week
  // with a medal.
  GetNode().SetActive(true);
  // Ids 0 to 3 have a crest; with another id the icon keeps the sprite it had.
  if (record.eventId >= 0 && record.eventId < static_cast<int>(std::size(kEventCrests))) {
    SetSprite("iEventIcon", kEventCrests[record.eventId]);
  }
  UpdateHud();
}

void ItemBadgesCtr::UpdateHud() {
  const core::BeanEventBadges* record =
      core::FindFirst(core::GameEventMgr::EventBadgesList(), &core::BeanEventBadges::eventIndex, week_);
  if (!record) {
    GetNode().SetActive(false);
    return;
  }
  const int rank = static_cast<int>(record->rank);
  for (int index = 0; index < kRanks; ++index) SetShown("rank_" + std::to_string(index), index == rank);
  const bool isThisWeeks =
      core::GameEventMgr::IsEventOpen() && record->eventId == core::GameEventMgr::EventIndex();
  if (rank > 0) {
    Find<shell::MyText>("tBadgesRank").SetT([rank = record->rank](shell::MyText& text) {
      text.SetText(shell::Text(RankKey(rank)));
    });
    SetShown("tBadgesRank", true);
  } else {
    // Without a medal the row stays only for the event that is open now.
    GetNode().SetActive(isThisWeeks);
    SetShown("tBadgesRank", false);
  }
  for (int index = 0; index < kDifficulties; ++index) {
    // With a medal at difficulty 2 only difficulty_2 shows; with rank 0 none does.
    SetShown("difficulty_" + std::to_string(index), rank > 0 && index == record->difficulty);
  }
}

}  // namespace ladle::progression
