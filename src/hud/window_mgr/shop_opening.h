// Opening a restaurant for business, and what comes with it.
#pragma once

namespace ladle::hud {

// Marks the restaurant being played as open, and tells the floor and the analytics. Only once.
void OpenShop();

// Tells the player that pets are unlocked, unless that was done before.
void AnnounceFirstPet();

}  // namespace ladle::hud
