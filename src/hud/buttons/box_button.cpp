/*
 * Decides whether the box button shows, how it looks and what a tap does. Boxes in stock come
 * first, and a free one is offered only when there are none.
 */
#include "hud/buttons/box_button.h"

#include "core/data/next_box.h"
#include "core/guide/guide_flags.h"
#include "core/records/bean_player.h"
#include "core/requests/box_requests.h"
#include "core/requests/requests.h"
#include "core/settings/game_setting.h"
#include "engine/draw/image.h"
#include "engine/draw/label.h"
#include "hud/buttons/progress.h"

namespace ladle::hud {
namespace {

constexpr int kBoxesToOpenAll = 10;

// The tutorial's free box costs no ad.
bool IsFreeBoxAGift() {
  return DataMgr::beanPlayer().AdsFreeBoxTimes() == -1 && core::guide::GuideOpenBox.Get() > 1;
}

}  // namespace

bool IsFreeBoxOffered() {
  const core::BeanPlayer& player = DataMgr::beanPlayer();
  // The wait since the last free box must be over and the count of those watched for must be under
  // the limit.
  return DataMgr::AllBoxNum() == 0 && !IsAhead(player.DtFreeBoxCdTime()) &&
         player.AdsFreeBoxTimes() < core::Settings().adsBoxTime;
}

bool IsBoxButtonShown() {
  // A negative guide value hides the button even when boxes are in stock.
  return core::guide::GuideOpenBox.Get() >= 0 && (DataMgr::AllBoxNum() > 0 || IsFreeBoxOffered());
}

void ReportFreeBoxImpression() {
  if (IsFreeBoxOffered() && !IsFreeBoxAGift())
    core::NativeBridge::EventShowAdsButton(core::AdsPage::free_box);
}

void DressBoxButton(engine::Node& button) {
  // Empty when no box is in stock: the free box's icon then stands in, the count is hidden, and
  // the ad mark may appear.
  const std::optional<core::BoxType> box = core::NextBox();
  button.Find<engine::Image>("imgBoxIcon")
      .SetSprite(core::Settings().GetBoxIcon(box.value_or(core::BoxType::FreeBox), /*isSmall=*/true));
  button.Find("viewBoxNum").SetActive(box.has_value());
  button.Find<engine::Label>("tBoxNum").SetText(std::to_string(box ? DataMgr::BoxNum(*box) : 0));
  button.Find("goAdsIcon").SetActive(!box && !IsFreeBoxAGift() && !DataMgr::beanPlayer().IsNoAds());
}

void Click_Box() {
  // With nine boxes one is opened directly. With ten or more the request to open all goes first,
  // and one box is opened only if that is not taken up.
  if (DataMgr::AllBoxNum() >= kBoxesToOpenAll && core::Open(core::OpenAllBoxRequest{})) return;
  DataMgr::OpenBox(/*isMainButton=*/true);
}

}  // namespace ladle::hud
