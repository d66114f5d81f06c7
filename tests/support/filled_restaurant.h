// One of the game's own restaurants, open and with everything bought.
#pragma once

#include "playtest/short_cuts.h"
#include "support/test_floor.h"

namespace ladle::test {

class FilledRestaurant : public TestFloor {
 public:
  FilledRestaurant(int city, int scene) {
    core::DataMgr::LoadEntity(city, scene);
    Open();
    playtest::FillRestaurant();
  }
};

}  // namespace ladle::test
