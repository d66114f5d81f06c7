// The kinds of box, by their groups in the box table.
#pragma once

namespace ladle::core {

enum class BoxType {
  SmallBox = 103,
  BigBox = 104,
  FreeBox = 105,
  DoomsdayBox = 106,
  FarmBox = 107,
  MagicBox = 108,
  FleurineBox = 109,
  GuildBox = 110,
  PetBox = 111,
  SummerBox = 112,
};

}  // namespace ladle::core
