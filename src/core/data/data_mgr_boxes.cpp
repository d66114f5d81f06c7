// The boxes that the player holds, and which of them opens next.
#include <algorithm>
#include <array>

#include "core/calendar/game_event_mgr.h"
#include "core/data/club_state.h"
#include "core/data/data_mgr.h"
#include "core/data/next_box.h"
#include "core/guide/guide_flags.h"
#include "core/native/native_bridge.h"
#include "core/records/bean_player.h"
#include "core/requests/box_requests.h"
#include "core/requests/requests.h"
#include "core/settings/game_setting.h"
#include "core/summer/summer_event_mgr.h"

namespace ladle::core {

namespace {

constexpr std::array kOpeningOrder{BoxType::GuildBox, BoxType::DoomsdayBox, BoxType::FarmBox,
                                   BoxType::MagicBox, BoxType::FleurineBox, BoxType::SummerBox,
                                   BoxType::PetBox,   BoxType::BigBox,      BoxType::SmallBox};

// The steps of the box tutorial.
constexpr int kGuideAwaitsBox = 0;
constexpr int kGuideBoxOpened = 1;
constexpr int kGuideAwaitsFreeBox = 2;

// The count of the kinds that are not in the player's record.
const engine::IntPref* BoxPref(BoxType box) {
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

void OfferFreeBox() {
  const int openedToday = DataMgr::beanPlayer().AdsFreeBoxTimes();
  if (guide::GuideOpenBox.Get() == kGuideAwaitsFreeBox && openedToday == kFreeBoxUntouched) {
    DataMgr::ClickAdsFreeBox(/*isFree=*/true);
  } else if (openedToday < Settings().adsBoxTime) {
    Open(FreeBoxRequest{});
  }
}

}  // namespace

int DataMgr::BoxNum(BoxType box) {
  if (box == BoxType::SmallBox) return beanPlayer().HaveRewardBoxNum();
  if (box == BoxType::BigBox) return beanPlayer().HaveBigBoxNum();
  if (box == BoxType::PetBox) return beanPlayer().HavePetBoxnNum();
  const engine::IntPref* count = BoxPref(box);
  return count ? count->Get() : 0;
}

void DataMgr::SetBoxNum(BoxType box, int count) {
  if (box == BoxType::SmallBox) beanPlayer().SetHaveRewardBoxNum(count);
  if (box == BoxType::BigBox) beanPlayer().SetHaveBigBoxNum(count);
  if (box == BoxType::PetBox) beanPlayer().SetHavePetBoxnNum(count);
  if (const engine::IntPref* stored = BoxPref(box)) stored->Set(count);
}

int DataMgr::AllBoxNum() {
  int total = 0;
  for (const BoxType box : kOpeningOrder) total += BoxNum(box);
  return total;
}

std::optional<BoxType> NextBox() {
  const auto held = std::ranges::find_if(kOpeningOrder, [](BoxType box) { return DataMgr::BoxNum(box) > 0; });
  return held == kOpeningOrder.end() ? std::nullopt : std::optional(*held);
}

void DataMgr::OpenBox(bool isMainButton) {
  if (!CanOpen<OpenBoxRequest>()) return;
  const std::optional<BoxType> held = NextBox();
  if (!held) {
    if (isMainButton) OfferFreeBox();
    return;
  }

  const BoxType box = *held;
  SetBoxNum(box, BoxNum(box) - 1);
  Open(OpenBoxRequest{box});
  if ((box == BoxType::BigBox || box == BoxType::SmallBox) && guide::GuideOpenBox.Get() == kGuideAwaitsBox) {
    guide::GuideOpenBox.Set(kGuideBoxOpened);
  }
}

void DataMgr::ClickAdsFreeBox(bool isFree) {
  if (!CanOpen<OpenBoxRequest>()) return;
  BeanPlayer& player = beanPlayer();
  if (!isFree) player.SetDtFreeBoxCdTime(NativeBridge::Now().AddMinutes(Settings().adsBoxCdTime));
  player.AddFreeBoxExp(/*isAds=*/true);
  player.Save();
  Open(OpenBoxRequest{BoxType::FreeBox});
}

}  // namespace ladle::core
