// What a player would need hours for, done at once.
#pragma once

namespace ladle::playtest {

// Buys and unwraps everything in the restaurant on screen. The gold stays as it was.
void FillRestaurant();

}  // namespace ladle::playtest
