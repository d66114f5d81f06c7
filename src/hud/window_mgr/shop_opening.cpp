/*
 * Carries out the one-time steps of opening a restaurant and of announcing pets. Both public
 * functions test a stored flag, set it, and only then tell others, so a repeated call ends at the
 * test. The analytics of an opening differ between events and the ordinary run of levels.
 */
#include "hud/window_mgr/shop_opening.h"

#include "core/analytics/ork_mgr.h"
#include "core/calendar/game_event_mgr.h"
#include "core/data/data_mgr.h"
#include "core/guide/guide_flags.h"
#include "core/notify/change_notify.h"
#include "core/records/bean_chapter.h"
#include "core/requests/progression_requests.h"
#include "core/requests/requests.h"
#include "core/settings/game_setting.h"

namespace ladle::hud {
namespace {

using core::OrkMgr;

constexpr int kTutorialEventCity = -1;

void OrkEventOpenShop() {
  if (core::GameEventMgr::InEvent.Get()) {
    // Other event cities report nothing here, and the level checks below aren't reached during an
    // event.
    if (core::GameEventMgr::EventCity.Get() != kTutorialEventCity) return;
    OrkMgr::SetEvent0Open();
    OrkMgr::OnAttributionUnlockEvent0();
  } else if (core::DataMgr::TotalLevel() == 4) {
    OrkMgr::OnAttributionEvent3Day(core::Attribution::Event_1_levelup1_4_1);
  } else if (core::DataMgr::TotalLevel() == 5) {
    OrkMgr::OnAttributionEvent3Day(core::Attribution::Event_1_levelup1_5_1__starup1_1Coffee2_1);
  }
}

}  // namespace

void OpenShop() {
  core::BeanChapter& chapter = core::DataMgr::beanChapter();
  if (chapter.GetShopOpen()) return;
  // Set ahead of the notification, so that a listener that looks finds the restaurant open.
  chapter.SetShopOpen();
  core::ChangeNotify::OnDataChangeHandle(core::ChangeNotifys::OpenShop);
  OrkMgr::OnAttributionLevelStartEvent();
  OrkMgr::Event_levelup();
  OrkEventOpenShop();
  if (core::Settings().IsPet1Unlock()) AnnounceFirstPet();
}

void AnnounceFirstPet() {
  if (core::guide::GuidePet1Unlock.Get() != 0) return;
  core::guide::GuidePet1Unlock.Set(1);
  core::Open(core::UnlockPetTipRequest{});
}

}  // namespace ladle::hud
