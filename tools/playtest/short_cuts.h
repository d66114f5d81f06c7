// What a player would need hours for, done at once.
#pragma once

namespace ladle::playtest {

// Buys and unwraps everything in the restaurant on screen. The gold stays as it was.
void FillRestaurant();

// Loads the chapter of that restaurant, counted from 0. An event's or an adventure's, in a city below 0,
// is loaded in its own mode, and the saved place stays that of normal play. An event is played by the
// server's clock only.
void LoadPlace(int city, int scene);

}  // namespace ladle::playtest
