/*
 * Draws one track's row and passes its two buttons on to the adventure window, with the track read
 * from the attributes. While the row is enabled it redraws on each purchase notice, and disabling
 * drops that subscription.
 */
#include "events/adventure/item_adventure_ctr.h"

#include "core/notify/change_notify.h"
#include "core/settings/game_setting.h"
#include "events/adventure/adventure_looks.h"
#include "events/adventure/adventure_window.h"
#include "events/adventure/key_badges.h"
#include "shell/texts/text.h"

namespace ladle::events {

void ItemAdventureCtr::Load(const engine::Attributes& attributes) {
  eventIndex_ = static_cast<core::AdventureTrack>(attributes.Int("eventIndex", 0));
}

void ItemAdventureCtr::Bind() {
  OnClick("btHelp", [this] {
    // Without a window instance the click does nothing.
    if (const auto window = AdventureWindow::Instance()) window->Click_EventHelp(eventIndex_);
  });
  OnClick("btEnter", [this] {
    if (const auto window = AdventureWindow::Instance()) window->Click_ShowEventSelect(eventIndex_);
  });
  SetSprite("iTrackIcon", LookOf(eventIndex_).icon);
}

void ItemAdventureCtr::OnEnable() {
  purchases_ = core::ChangeNotify::Subscribe(core::ChangeNotifys::PurchaseSuccess, [this] { RefreshHud(); });
  RefreshHud();
}

void ItemAdventureCtr::RefreshHud() {
  const int track = static_cast<int>(eventIndex_);
  // The text keys count from 1 and the tracks from 0, so track 0 reads k_adventureName_1 and
  // k_adventureInfo_1.
  SetText("tTrackName", shell::Text(fmt::format("k_adventureName_{}", track + 1)));
  SetText("tTrackInfo", shell::Text(fmt::format("k_adventureInfo_{}", track + 1)));
  SetSprite("iFreeKey", LookOf(eventIndex_).freeKey);
  ShowKeyBadges(GetNode(), eventIndex_);
  const core::GameSetting& settings = core::Settings();
  const bool isRing = eventIndex_ == core::AdventureTrack::Ring;
  // Any track other than Ring takes the necklace's lock, and the city named below follows the same
  // choice.
  const bool isLocked = isRing ? !settings.IsRingUnlock() : !settings.IsNecklaceUnlock();
  SetShown("viewLock", isLocked);
  SetText("tLock",
          shell::Text("k_unlocksAtCity", isRing ? settings.unlockRingCity : settings.unlockNecklaceCity));
}

}  // namespace ladle::events
