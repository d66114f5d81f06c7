// Which paid offer is put before the player: on the HUD, and by popping up.
#pragma once

namespace ladle::hud {

// The products of the offers.
inline constexpr int kStarterPack = 10;
inline constexpr int kAdvancedPack = 11;
inline constexpr int kSupremePack = 12;
inline constexpr int kNoAdsPack = 13;

enum class PackageIndex { None = -1, Starter, NoAds, Advanced, Supreme, DailyOffer };

// The first in that order that is still to be had.
PackageIndex CheckPackageIndex();

// In an event's restaurant the small offer is made first, and then the big one.
enum class EventOffer { None, Small, Big };
EventOffer CurrentEventOffer();

// Pops up the offer that is due: three a day at most, and none once normal play has shown one in this run.
void AutoShowPack();

}  // namespace ladle::hud
