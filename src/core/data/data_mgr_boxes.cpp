// The boxes that the player holds, and which of them opens next.
#include <algorithm>
#include <limits>

#include "base/log.h"
#include "core/boxes/box_opening.h"
#include "core/calendar/game_event_mgr.h"
#include "core/data/club_state.h"
#include "core/data/data_mgr.h"
#include "core/data/next_box.h"
#include "core/guide/guide_flags.h"
#include "core/native/native_bridge.h"
#include "core/records/bean_player.h"
#include "core/records/beans.h"
#include "core/requests/box_requests.h"
#include "core/requests/requests.h"
#include "core/settings/game_setting.h"
#include "core/summer/summer_event_mgr.h"

namespace ladle::core {

namespace {

// The box tutorial's step once the first box has been opened.
constexpr int kGuideAwaitsFreeBox = 2;

// The count of the kinds that are not in the player's record.
const engine::IntPref* BoxPref(BoxType box) {
  // Null for the small, big and pet boxes, which the player's record counts, and for the free box,
  // which has no count at all.
  switch (box) {
    case BoxType::GuildBox:
      return &club::HaveGuildBoxNum;
    case BoxType::DoomsdayBox:
      return &GameEventMgr::HaveEventBoxNum0;
    case BoxType::FarmBox:
      return &GameEventMgr::HaveEventBoxNum1;
    case BoxType::MagicBox:
      return &GameEventMgr::HaveEventBoxNum2;
    case BoxType::FleurineBox:
      return &GameEventMgr::HaveEventBoxNum3;
    case BoxType::SummerBox:
      return &SummerEventMgr::HaveSummerBoxNum;
    default:
      return nullptr;
  }
}

// At the tutorial's step the day's first box opens at once, with no request raised. Otherwise the
// request is raised while the day's limit is not reached; at the limit the button does nothing.
void OfferFreeBox() {
  const int openedToday = DataMgr::beanPlayer().AdsFreeBoxTimes();
  if (guide::GuideOpenBox.Get() == kGuideAwaitsFreeBox && openedToday == kFreeBoxUntouched) {
    DataMgr::ClickAdsFreeBox(/*isFree=*/true);
  } else if (openedToday < Settings().adsBoxTime) {
    Open(FreeBoxRequest{});
  }
}

}  // namespace

// A kind with neither a place in the record nor a preference, such as the free box, counts as 0.
int DataMgr::BoxNum(BoxType box) {
  if (box == BoxType::SmallBox) return beanPlayer().HaveRewardBoxNum();
  if (box == BoxType::BigBox) return beanPlayer().HaveBigBoxNum();
  if (box == BoxType::PetBox) return beanPlayer().HavePetBoxnNum();
  const engine::IntPref* count = BoxPref(box);
  return count ? count->Get() : 0;
}

// At most one of these four tests holds for a given kind. A count for the free box is dropped
// silently.
void DataMgr::SetBoxNum(BoxType box, int count) {
  if (box == BoxType::SmallBox) beanPlayer().SetHaveRewardBoxNum(count);
  if (box == BoxType::BigBox) beanPlayer().SetHaveBigBoxNum(count);
  if (box == BoxType::PetBox) beanPlayer().SetHavePetBoxnNum(count);
  if (const engine::IntPref* stored = BoxPref(box)) stored->Set(count);
}

void DataMgr::ClampBoxNums() {
  for (const BoxType box : kBoxOpeningOrder) {
    const engine::IntPref* stored = BoxPref(box);
    const int count = BoxNum(box);
    // A count in the player's record has no key of its own, so the record's name is passed
    // instead. A stored -3 becomes 0; left alone beside 5 boxes of another kind, it would make
    // AllBoxNum give 2.
    const int kept = ClampStored(stored ? stored->Key() : "BeanPlayer",
                                 fmt::format("a count of boxes {}", static_cast<int>(box)), count, 0,
                                 std::numeric_limits<int>::max());
    // Written back only when changed, so a sound save causes no writes.
    if (kept != count) SetBoxNum(box, kept);
  }
}

// Covers just the kinds in the opening order; a new kind must be added there to be counted,
// clamped or opened.
int DataMgr::AllBoxNum() {
  int total = 0;
  for (const BoxType box : kBoxOpeningOrder) total += BoxNum(box);
  return total;
}

std::optional<BoxType> NextBox() {
  // The place in the list decides, not the number held: one box of an earlier kind goes before ten
  // of a later one.
  const auto held =
      std::ranges::find_if(kBoxOpeningOrder, [](BoxType box) { return DataMgr::BoxNum(box) > 0; });
  return held == kBoxOpeningOrder.end() ? std::nullopt : std::optional(*held);
}

void DataMgr::OpenBox(bool isMainButton) {
  if (!CanOpen<OpenBoxRequest>() || OpenNextHeldBox()) return;
  // NextBox is asked separately because a failed opening does not prove that nothing is held. The
  // free box is offered only when no box is left.
  if (isMainButton && !NextBox()) OfferFreeBox();
}

// The first box of the day is free; after it, each one takes an ad and then a wait.
bool DataMgr::ClickAdsFreeBox(bool isFree) {
  // Tested before anything changes, so a refusal costs the player neither the wait nor the
  // experience.
  if (!CanOpenBox(BoxType::FreeBox)) return false;
  BeanPlayer& player = beanPlayer();
  const int openedToday = player.AdsFreeBoxTimes();
  // A free claim looks only at whether the day is untouched and ignores the wait. An ad claim
  // needs all three conditions: with a limit of 5, a count of 5 is refused even when the wait is
  // over.
  const bool isDue = isFree ? openedToday == kFreeBoxUntouched
                            : openedToday != kFreeBoxUntouched && openedToday < Settings().adsBoxTime &&
                                  player.DtFreeBoxCdTime() <= NativeBridge::Now();
  if (!isDue) {
    base::LogWarning("The free box is not due: {} opened today", openedToday);
    return false;
  }
  // The wait runs from the claim: with 10 minutes set, a claim at 12:00 allows the next from 12:10
  // on. A free claim leaves the stored time as it was.
  if (!isFree) player.SetDtFreeBoxCdTime(NativeBridge::Now().AddMinutes(Settings().adsBoxCdTime));
  player.AddFreeBoxExp(/*isAds=*/true);
  return core::OpenBox(BoxType::FreeBox, BoxFrom::AtOnce);
}

}  // namespace ladle::core
