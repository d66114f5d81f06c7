// What kind of restaurant is being played. It is chosen at every chapter load.
#pragma once

namespace ladle::core {

enum class GameMode {
  Normal = 0,
  Endless = 1,
  Event = 2,
  Adventure = 3,
  Summer = 4,
};

}  // namespace ladle::core
