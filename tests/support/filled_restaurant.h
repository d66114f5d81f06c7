// One of the game's own restaurants, open and with everything bought.
#pragma once

#include "core/native/native_bridge.h"
#include "playtest/short_cuts.h"
#include "support/test_floor.h"

namespace ladle::test {

class FilledRestaurant : public TestFloor {
 public:
  FilledRestaurant(int city, int scene) {
    // An event's restaurant is played by the server's clock.
    if (city < 0) core::NativeBridge::TestOnSyncTime();
    playtest::LoadPlace(city, scene);
    Open();
    playtest::FillRestaurant();
  }
};

}  // namespace ladle::test
