// What a challenge task grants, by the codes of its own table.
#pragma once

namespace ladle::core {

enum class ChallengeReward {
  Gold = 0,
  Gems = 1,
  SmallBox = 2,
  BigBox = 3,
  Boost2X = 4,
  Boost5X = 5,
  RareEquip = 6,
  EpicEquip = 7,
};

}  // namespace ladle::core
