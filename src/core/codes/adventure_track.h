// The two ladders of adventure mode, named for what their wins pay.
#pragma once

namespace ladle::core {

enum class AdventureTrack {
  Ring = 0,
  Necklace = 1,
};

}  // namespace ladle::core
